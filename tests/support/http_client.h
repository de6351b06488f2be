#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tolvane::test {

// One HTTP answer as it came over the wire.
struct HttpReply {
  int status = 0;
  std::map<std::string, std::string> headers;  // names lower-cased
  std::string body;

  // The field's value, or "" when absent.
  std::string header(const std::string& lower_name) const;
};

// The HTTP client of every test: a raw TCP client on 127.0.0.1, so tests control every byte
// and can stop mid-request.
class TestClient {
 public:
  // `source` picks the loopback address the connection comes from ("127.0.0.2"), so tests can
  // play several clients; empty: the system's choice (127.0.0.1).
  explicit TestClient(std::uint16_t port, const std::string& source = {});
  ~TestClient();
  TestClient(const TestClient&) = delete;
  TestClient& operator=(const TestClient&) = delete;

  // Sends every byte; false when the server has closed or reset the connection.
  bool send(std::string_view bytes);
  // Reads one answer (a 100 Continue is an answer of its own). For HEAD the body is not read.
  // Nothing when the connection ends or `timeout` passes before a whole answer has arrived.
  std::optional<HttpReply> read_reply(std::chrono::milliseconds timeout = std::chrono::seconds(10),
                                      bool head = false);
  // Reads exactly n more bytes (say a body after a header read with head = true).
  std::optional<std::string> read_bytes(
      std::size_t n, std::chrono::milliseconds timeout = std::chrono::seconds(10));
  // Waits for the server to close the connection; true when it did within `timeout`.
  // Bytes that arrive meanwhile are discarded.
  bool wait_closed(std::chrono::milliseconds timeout);
  void close();

 private:
  // Waits until the socket is readable; false once the deadline passes.
  bool readable_before(std::chrono::steady_clock::time_point deadline);
  // Reads more bytes into in_; false on end of stream, error or deadline.
  bool fill(std::chrono::steady_clock::time_point deadline);

  int fd_ = -1;
  std::string in_;
};

// A request over a fresh connection that asks to close after it; throws std::runtime_error
// when no answer comes.
HttpReply request(std::uint16_t port, std::string_view method, std::string_view target,
                  std::string_view extra_headers = {}, std::string_view body = {});

struct FormPart {
  std::string name;
  std::optional<std::string> filename;
  std::string content;
};

inline constexpr std::string_view BOUNDARY = "----tolvaneTestBoundary7MA4YWxkTrZu0gW";

// A multipart/form-data body of the parts, delimited by BOUNDARY.
std::string form_body(const std::vector<FormPart>& parts);
// A complete POST /upload request carrying `body` with a Content-Length.
std::string upload_request(std::string_view body, std::string_view extra_headers = {});
// POST /upload of one file in the part "file", as the phone page sends it, over a fresh
// connection; throws std::runtime_error when no answer comes.
HttpReply upload_file(std::uint16_t port, const std::string& filename, std::string_view content);

// Bytes of the given length, different per seed, every byte value present.
std::string pattern_bytes(std::size_t size, std::uint32_t seed);

}  // namespace tolvane::test
