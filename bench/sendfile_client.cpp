// The benchmark's fast upload client: sends one file to 127.0.0.1 with sendfile(2), so the
// sender copies nothing and costs little CPU, and the receiving server is what limits the
// upload (curl spends about a second of CPU per GiB reading and sending, and is the ceiling of
// its own uploads on a fast loopback). Either a multipart/form-data POST with the file as
// field "file", or a raw PUT of the file.
// Usage: sendfile_client PORT TARGET FILE post|put [SOURCE]
// SOURCE is the loopback address to connect from (127.0.3.7, say), so that many clients can
// play many phones; the part's file name is FILE's own name.
// Prints "<seconds> <status>", timed from connecting to the end of the answer's status line.
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/sendfile.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace {

[[noreturn]] void fail(const char* what) {
  std::fprintf(stderr, "sendfile_client: %s: %s\n", what, std::strerror(errno));
  std::exit(2);
}

void send_all(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) fail("send");
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

void send_file(int sock, int file, off_t size) {
  off_t offset = 0;
  while (offset < size) {
    const ssize_t n = ::sendfile(sock, file, &offset, static_cast<std::size_t>(size - offset));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) fail("sendfile");
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 5 || argc > 6 ||
      (std::strcmp(argv[4], "post") != 0 && std::strcmp(argv[4], "put") != 0)) {
    std::fprintf(stderr, "usage: sendfile_client PORT TARGET FILE post|put [SOURCE]\n");
    return 2;
  }
  const int port = std::atoi(argv[1]);
  const std::string target = argv[2];
  const bool multipart = std::strcmp(argv[4], "post") == 0;

  const int file = ::open(argv[3], O_RDONLY | O_CLOEXEC);
  if (file < 0) fail("open");
  struct stat st {};
  if (::fstat(file, &st) != 0) fail("fstat");

  const std::string path = argv[3];
  const std::string name = path.substr(path.rfind('/') + 1);  // npos + 1 is 0
  const std::string boundary = "----tolvane-bench-7MA4YWxkTrZu0gW";
  const std::string head =
      multipart
          ? "--" + boundary + "\r\nContent-Disposition: form-data; name=\"file\"; filename=\"" +
                name + "\"\r\nContent-Type: application/octet-stream\r\n\r\n"
          : "";
  const std::string tail = multipart ? "\r\n--" + boundary + "--\r\n" : "";
  const auto length = static_cast<unsigned long long>(head.size() + tail.size()) +
                      static_cast<unsigned long long>(st.st_size);
  std::string request = (multipart ? "POST " : "PUT ") + target +
                        " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n"
                        "Content-Length: " +
                        std::to_string(length) + "\r\n";
  if (multipart) request += "Content-Type: multipart/form-data; boundary=" + boundary + "\r\n";
  request += "\r\n";

  const auto start = std::chrono::steady_clock::now();
  const int sock = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (sock < 0) fail("socket");
  if (argc == 6) {
    sockaddr_in source{};
    source.sin_family = AF_INET;
    if (::inet_pton(AF_INET, argv[5], &source.sin_addr) != 1) fail("SOURCE is no IPv4 address");
    if (::bind(sock, reinterpret_cast<const sockaddr*>(&source), sizeof source) != 0) fail("bind");
  }
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_port = htons(static_cast<std::uint16_t>(port));
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (::connect(sock, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) != 0) fail("connect");
  send_all(sock, request + head);
  send_file(sock, file, st.st_size);
  send_all(sock, tail);

  std::string answer;
  char buffer[4096];
  while (answer.find("\r\n") == std::string::npos) {
    const ssize_t n = ::recv(sock, buffer, sizeof buffer, 0);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    answer.append(buffer, static_cast<std::size_t>(n));
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // "HTTP/1.1 200 OK": the status is the second word; 000 when no answer came.
  const std::size_t space = answer.find(' ');
  const std::string status = space != std::string::npos && answer.size() >= space + 4
                                 ? answer.substr(space + 1, 3)
                                 : "000";
  std::printf("%.6f %s\n", seconds, status.c_str());
  ::close(sock);
  ::close(file);
  return 0;
}
