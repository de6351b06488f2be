// The benchmark's ceiling for an upload: an HTTP/1.1 server that reads each request body in
// reads of up to 1 MiB (fewer system calls than Tolvane's 256 KiB ones) and throws it away,
// answering "ok". One thread per connection, Beast for the header, 127.0.0.1 only.
// Usage: discard_server [--port N]; prints "listening <port>", then serves until killed.
#include <boost/asio/buffer.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/string.hpp>
#include <boost/beast/http/empty_body.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/read.hpp>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace asio = boost::asio;
namespace http = boost::beast::http;
using tcp = asio::ip::tcp;

namespace {

constexpr std::size_t BODY_BUFFER_SIZE = 1 << 20;

void serve(tcp::socket socket) {
  boost::system::error_code ec;
  boost::beast::flat_buffer buffer;
  std::vector<char> body(BODY_BUFFER_SIZE);
  for (;;) {
    http::request_parser<http::empty_body> parser;
    parser.body_limit(std::numeric_limits<std::uint64_t>::max());
    http::read_header(socket, buffer, parser, ec);
    if (ec) return;
    const auto& req = parser.get();
    if (boost::beast::iequals(req[http::field::expect], std::string_view("100-continue")))
      asio::write(socket, asio::buffer(std::string_view("HTTP/1.1 100 Continue\r\n\r\n")), ec);
    if (ec || parser.chunked()) return;  // curl sends a Content-Length here
    std::uint64_t left = parser.content_length().value_or(0);
    const std::size_t early =
        static_cast<std::size_t>(std::min<std::uint64_t>(buffer.size(), left));
    buffer.consume(early);
    left -= early;
    while (left > 0) {
      const std::size_t want = static_cast<std::size_t>(std::min<std::uint64_t>(body.size(), left));
      const std::size_t got = socket.read_some(asio::buffer(body.data(), want), ec);
      if (ec) return;
      left -= got;
    }
    static constexpr std::string_view OK =
        "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: 2\r\n\r\nok";
    asio::write(socket, asio::buffer(OK), ec);
    if (ec || !req.keep_alive()) return;
  }
}

}  // namespace

int main(int argc, char** argv) {
  unsigned short port = 0;
  if (argc == 3 && std::strcmp(argv[1], "--port") == 0)
    port = static_cast<unsigned short>(std::stoul(argv[2]));
  asio::io_context io;
  tcp::acceptor acceptor(io, tcp::endpoint(asio::ip::make_address("127.0.0.1"), port));
  std::printf("listening %u\n", unsigned{acceptor.local_endpoint().port()});
  std::fflush(stdout);
  for (;;) {
    tcp::socket socket(io);
    acceptor.accept(socket);
    std::thread(serve, std::move(socket)).detach();
  }
}
