// The body reader over a real socket on arbitrary request bytes: a fixed request line, fuzzed
// header fields, then a chunked or Content-Length body. The header's verdict must never let a
// body through whose end is unknown; a body the reader accepts must be exactly what a plain
// decoding of the chunked framing gives; nothing may pass the body limit; and the read buffer
// never grows past its bound, whatever the chunk lines and trailers hold.
#include <fuzzer/FuzzedDataProvider.h>
#include <sys/socket.h>
#include <unistd.h>

#include <boost/beast/http/read.hpp>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "check.h"
#include "server/internal/http/body_reader.h"
#include "server/internal/http/exchange.h"
#include "server/internal/http/large_buffer_grant.h"
#include "server/internal/http/request_guard.h"

namespace {

using namespace tolvane;
using namespace tolvane::detail;

// As the connection sets it up: room for a header and the start of a body, and no more.
constexpr std::size_t READ_BUFFER_LIMIT = 64 * 1024;
constexpr std::uint64_t BODY_LIMIT = 100000;

// A lenient decoding of chunked framing: sizes in hex, extensions and trailer fields skipped
// up to their CRLF. Nothing when the framing is broken or ends early.
std::optional<std::string> decode_chunked(std::string_view in) {
  std::string out;
  for (;;) {
    std::size_t eol = in.find("\r\n");
    if (eol == std::string_view::npos) return std::nullopt;
    std::string_view line = in.substr(0, eol);
    std::size_t digits = 0;
    std::uint64_t size = 0;
    while (digits < line.size() && std::isxdigit(static_cast<unsigned char>(line[digits]))) {
      if (size >> 60) return std::nullopt;
      char c = line[digits++];
      size = size * 16 + static_cast<std::uint64_t>(std::isdigit(static_cast<unsigned char>(c))
                                                        ? c - '0'
                                                        : (c | 0x20) - 'a' + 10);
    }
    if (digits == 0) return std::nullopt;
    in.remove_prefix(eol + 2);
    if (size == 0) break;
    if (in.size() < size + 2 || in.substr(size, 2) != "\r\n") return std::nullopt;
    out.append(in.substr(0, size));
    in.remove_prefix(size + 2);
  }
  for (;;) {  // trailer fields, then the empty line
    std::size_t eol = in.find("\r\n");
    if (eol == std::string_view::npos) return std::nullopt;
    if (eol == 0) return out;
    in.remove_prefix(eol + 2);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider fdp(data, size);
  const bool chunked = fdp.ConsumeBool();
  const std::uint16_t length = fdp.ConsumeIntegral<std::uint16_t>();
  const std::string fields = fdp.ConsumeRandomLengthString(300);
  const std::string body = fdp.ConsumeRemainingBytesAsString();

  std::string request = "POST /upload HTTP/1.1\r\n" + fields + "\r\n";
  request += chunked ? "Transfer-Encoding: chunked\r\n"
                     : "Content-Length: " + std::to_string(length) + "\r\n";
  request += "\r\n" + body;

  int fds[2];
  FUZZ_CHECK(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, fds) == 0);
  int big = 4 << 20;
  ::setsockopt(fds[1], SOL_SOCKET, SO_SNDBUF, &big, sizeof big);
  ssize_t sent = ::send(fds[1], request.data(), request.size(), MSG_NOSIGNAL);
  ::shutdown(fds[1], SHUT_WR);
  if (sent >= 0 && static_cast<std::size_t>(sent) == request.size()) {
    LargeBufferBudget large_buffers{MAX_LARGE_GRANTS};
    const std::vector<std::string> host_names = own_host_names();
    PollStream stream(fds[0]);
    boost::beast::flat_buffer buffer(READ_BUFFER_LIMIT);
    BodyBuffer body_buffer(large_buffers);
    RequestParser parser;
    parser.header_limit(16384);
    parser.body_limit(UINT64_MAX);
    boost::system::error_code ec;
    boost::beast::http::read_header(stream, buffer, parser, ec);
    FUZZ_CHECK(buffer.size() <= READ_BUFFER_LIMIT);
    if (!ec) {
      const auto& req = parser.get().base();
      auto refusal = check_request(req, parser.chunked(), host_names, "127.0.0.1:5050");
      if (!refusal && req.find(boost::beast::http::field::transfer_encoding) != req.end())
        FUZZ_CHECK(parser.chunked());  // never a body whose end is unknown
      Exchange ex(stream, buffer, parser, body_buffer);
      std::string got;
      std::optional<BodyError::Kind> error;
      try {
        BodyReader reader(ex, BODY_LIMIT);
        for (BodyPiece piece = reader.next(); piece.kind != BodyPiece::Kind::End;
             piece = reader.next()) {
          FUZZ_CHECK(piece.kind == BodyPiece::Kind::Bytes);  // no writer blocks are lent here
          FUZZ_CHECK(!piece.bytes.empty());
          got.append(piece.bytes);
          FUZZ_CHECK(got.size() <= BODY_LIMIT || !parser.chunked());
          FUZZ_CHECK(buffer.size() <= READ_BUFFER_LIMIT);
        }
      } catch (const BodyError& e) {
        error = e.kind();
      }
      if (parser.chunked()) {
        if (!error) {
          auto expected = decode_chunked(body);
          FUZZ_CHECK(expected && *expected == got);
        }
        if (error == BodyError::Kind::TooLarge) FUZZ_CHECK(got.size() <= BODY_LIMIT);
      } else if (auto cl = parser.content_length()) {
        std::string_view expected = std::string_view(request).substr(request.size() - body.size());
        if (!error) FUZZ_CHECK(got == expected.substr(0, static_cast<std::size_t>(*cl)));
        if (error) FUZZ_CHECK(body.size() < *cl && got == expected);
      }
    }
  }
  ::close(fds[0]);
  ::close(fds[1]);
  return 0;
}
