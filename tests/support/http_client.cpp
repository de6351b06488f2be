/*
 * Talks HTTP/1.1 to a server on loopback over a plain socket and builds the requests to send.
 * Received bytes gather in in_, which read_reply and read_bytes share: each cuts off what it
 * returns and leaves the rest for the next call, so one connection can carry several answers in
 * order. Each read fixes one deadline at its start and passes it down through fill and
 * readable_before. The functions request and upload_file do a whole exchange on a connection of
 * their own, while form_body and upload_request only build text.
 */
#include "tests/support/http_client.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <random>
#include <stdexcept>
#include <system_error>

namespace tolvane::test {

// The lookup is exact and read_reply stores names in lower case, so asking for "Content-Length"
// finds nothing.
std::string HttpReply::header(const std::string& lower_name) const {
  auto it = headers.find(lower_name);
  return it == headers.end() ? std::string() : it->second;
}

TestClient::TestClient(std::uint16_t port, const std::string& source) {
  fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd_ < 0) throw std::system_error(errno, std::system_category(), "socket");
  if (!source.empty()) {
    sockaddr_in from{};
    from.sin_family = AF_INET;
    if (::inet_pton(AF_INET, source.c_str(), &from.sin_addr) != 1 ||
        ::bind(fd_, reinterpret_cast<sockaddr*>(&from), sizeof from) != 0) {
      // A constructor that throws gets no destructor call, so the socket is closed here; errno is
      // saved first because close() may overwrite it.
      int err = errno;
      ::close(fd_);
      throw std::system_error(err, std::system_category(), "bind " + source);
    }
  }
  sockaddr_in sa{};
  sa.sin_family = AF_INET;
  sa.sin_port = htons(port);
  sa.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (::connect(fd_, reinterpret_cast<sockaddr*>(&sa), sizeof sa) != 0) {
    int err = errno;
    ::close(fd_);
    throw std::system_error(err, std::system_category(), "connect");
  }
}

TestClient::~TestClient() { close(); }

void TestClient::close() {
  if (fd_ >= 0) ::close(fd_);
  // Marks the socket as gone, so that a test can close early and the destructor then does nothing.
  fd_ = -1;
}

bool TestClient::send(std::string_view bytes) {
  while (!bytes.empty()) {
    // MSG_NOSIGNAL turns a write to a closed connection into an error instead of a SIGPIPE that
    // would end the test process. The kernel may take only part of the bytes, hence the loop.
    ssize_t n = ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

bool TestClient::readable_before(std::chrono::steady_clock::time_point deadline) {
  for (;;) {
    // Worked out again after an interrupted poll, so that signals cannot stretch the wait. The
    // cast drops fractions, so less than 1 ms left counts as passed.
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    pollfd p{fd_, POLLIN, 0};
    int r = ::poll(&p, 1, static_cast<int>(left.count()));
    if (r < 0 && errno == EINTR) continue;
    // A hang-up or socket error also makes poll return more than 0; the recv that follows tells it
    // from data.
    return r > 0;
  }
}

bool TestClient::fill(std::chrono::steady_clock::time_point deadline) {
  for (;;) {
    if (!readable_before(deadline)) return false;
    char buf[65536];
    ssize_t n = ::recv(fd_, buf, sizeof buf, 0);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    in_.append(buf, static_cast<std::size_t>(n));
    return true;
  }
}

std::optional<HttpReply> TestClient::read_reply(std::chrono::milliseconds timeout, bool head) {
  // One deadline covers the head and the body together.
  auto deadline = std::chrono::steady_clock::now() + timeout;
  std::size_t end;
  while ((end = in_.find("\r\n\r\n")) == std::string::npos)
    if (!fill(deadline)) return std::nullopt;

  HttpReply reply;
  std::string head_text = in_.substr(0, end);
  in_.erase(0, end + 4);
  std::size_t line_end = head_text.find("\r\n");
  std::string status_line = head_text.substr(0, line_end);
  if (status_line.size() < 12 || !status_line.starts_with("HTTP/1.")) return std::nullopt;
  // In "HTTP/1.1 200 OK" the code is the three characters from index 9, which is why a line
  // shorter than 12 is refused above.
  reply.status = std::stoi(status_line.substr(9, 3));
  std::size_t pos = line_end == std::string::npos ? head_text.size() : line_end + 2;
  while (pos < head_text.size()) {
    std::size_t next = head_text.find("\r\n", pos);
    // The last field has no \r\n of its own, because head_text was cut before the blank line. pos
    // then moves past the end and the loop stops.
    if (next == std::string::npos) next = head_text.size();
    std::string line = head_text.substr(pos, next - pos);
    std::size_t colon = line.find(':');
    if (colon != std::string::npos) {
      std::string name = line.substr(0, colon);
      std::transform(name.begin(), name.end(), name.begin(),
                     [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
      std::string value = line.substr(colon + 1);
      value.erase(0, value.find_first_not_of(' '));
      // A repeated field overwrites the earlier one, so the last value wins.
      reply.headers[name] = value;
    }
    pos = next + 2;
  }
  // A 1xx answer has no body, and the final answer stays for the next call. With head set, body
  // bytes remain in in_ or on the socket, where read_bytes can fetch them.
  if (reply.status < 200 || head) return reply;

  std::string length = reply.header("content-length");
  if (!length.empty()) {
    std::size_t want = std::stoull(length);
    while (in_.size() < want)
      if (!fill(deadline)) return std::nullopt;
    reply.body = in_.substr(0, want);
    in_.erase(0, want);
  } else {
    // Without a Content-Length the body is taken to run to the end of the stream, starting with
    // what in_ already holds.
    while (fill(deadline)) {
    }
    reply.body = std::move(in_);
    in_.clear();
  }
  return reply;
}

std::optional<std::string> TestClient::read_bytes(std::size_t n,
                                                  std::chrono::milliseconds timeout) {
  auto deadline = std::chrono::steady_clock::now() + timeout;
  // On failure nothing is cut from in_, so the bytes that did arrive are still there for a later
  // read.
  while (in_.size() < n)
    if (!fill(deadline)) return std::nullopt;
  std::string out = in_.substr(0, n);
  in_.erase(0, n);
  return out;
}

bool TestClient::wait_closed(std::chrono::milliseconds timeout) {
  auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    if (!readable_before(deadline)) return false;
    char buf[65536];
    ssize_t n = ::recv(fd_, buf, sizeof buf, 0);
    // An orderly end gives 0 and a reset gives -1; both count as closed.
    if (n <= 0) return true;
  }
}

HttpReply request(std::uint16_t port, std::string_view method, std::string_view target,
                  std::string_view extra_headers, std::string_view body) {
  TestClient client(port);
  // extra_headers goes in as it stands, so each field in it must end with its own \r\n.
  std::string req = std::string(method) + " " + std::string(target) +
                    " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n" +
                    std::string(extra_headers);
  if (!body.empty()) req += "Content-Length: " + std::to_string(body.size()) + "\r\n";
  req += "\r\n";
  req += body;
  // The result is not checked, because a server may answer and close before it has taken the whole
  // body. The reply decides.
  client.send(req);
  auto reply = client.read_reply(std::chrono::seconds(10), method == "HEAD");
  if (!reply)
    throw std::runtime_error("no answer to " + std::string(method) + " " + std::string(target));
  return *reply;
}

std::string form_body(const std::vector<FormPart>& parts) {
  std::string body;
  for (const auto& part : parts) {
    // BOUNDARY itself starts with four dashes, so a delimiter line starts with six. With no parts,
    // the body is just the closing delimiter.
    body += "--" + std::string(BOUNDARY) + "\r\n";
    body += "Content-Disposition: form-data; name=\"" + part.name + "\"";
    if (part.filename) body += "; filename=\"" + *part.filename + "\"";
    body += "\r\n";
    if (part.filename) body += "Content-Type: application/octet-stream\r\n";
    body += "\r\n" + part.content + "\r\n";
  }
  body += "--" + std::string(BOUNDARY) + "--\r\n";
  return body;
}

std::string upload_request(std::string_view body, std::string_view extra_headers) {
  return "POST /upload HTTP/1.1\r\nHost: 127.0.0.1\r\n"
         "Content-Type: multipart/form-data; boundary=" +
         std::string(BOUNDARY) + "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n" +
         std::string(extra_headers) + "\r\n" + std::string(body);
}

HttpReply upload_file(std::uint16_t port, const std::string& filename, std::string_view content) {
  TestClient client(port);
  client.send(upload_request(form_body({{"file", filename, std::string(content)}})));
  auto reply = client.read_reply();
  if (!reply) throw std::runtime_error("no answer to the upload of " + filename);
  return *reply;
}

// The output of mt19937 is fixed by the C++ standard, so a size and seed give the same bytes on
// every run, and a shorter result is a prefix of a longer one.
std::string pattern_bytes(std::size_t size, std::uint32_t seed) {
  std::mt19937 rng(seed);
  std::string out(size, '\0');
  for (std::size_t i = 0; i < size; ++i) out[i] = static_cast<char>(rng() & 0xff);
  return out;
}

}  // namespace tolvane::test
