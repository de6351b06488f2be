#include "server/internal/http/connection.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <boost/beast/http/error.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/string_body.hpp>
#include <boost/beast/http/write.hpp>
#include <chrono>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <system_error>

#include "server/internal/http/request_guard.h"
#include "server/internal/http/route_match.h"
#include "server/internal/net/disconnect.h"

namespace tolvane::detail {

namespace {

// Room for a header and the start of a body in one read. It is also the most the buffer ever
// holds: a chunk line or trailer that does not fit is refused, so no request can make the
// connection's memory grow with the bytes it sends.
constexpr std::size_t HEADER_BUFFER_SIZE = 64 * 1024;
// After an answer that leaves part of a body unread, the rest is drained for a while before
// the socket closes; closing on unread bytes sends a reset that can destroy the answer.
constexpr auto LINGER_TIME = std::chrono::seconds(2);
constexpr std::size_t LINGER_BYTES = 64u << 20;
// After an answer the thread waits this long for the connection's next request before it
// leaves the connection to the listener: a run of uploads sends each one as the last is
// answered, and keeping the thread saves starting a new one (and waking the listener) for
// every request.
constexpr auto NEXT_REQUEST_WAIT = std::chrono::milliseconds(20);

// An answer to a request whose header could not be parsed (so there is no version to echo).
void send_bare_error(PollStream& stream, http::status status) {
  http::response<http::string_body> res{status, 11};
  res.set(http::field::content_type, "text/plain; charset=utf-8");
  res.set("X-Content-Type-Options", "nosniff");
  res.body() = std::string(http::obsolete_reason(status));
  res.keep_alive(false);
  res.prepare_payload();
  boost::system::error_code ec;
  http::write(stream, res, ec);
}

// The client's address, "?" when the socket no longer has one.
std::string peer_text(int fd) {
  sockaddr_in sa{};
  socklen_t len = sizeof sa;
  char text[INET_ADDRSTRLEN] = "?";
  if (::getpeername(fd, reinterpret_cast<sockaddr*>(&sa), &len) == 0 && sa.sin_family == AF_INET)
    ::inet_ntop(AF_INET, &sa.sin_addr, text, sizeof text);
  return text;
}

// The address and port the client reached, as an authority ("192.168.1.20:5050").
std::string local_authority(int fd) {
  sockaddr_in sa{};
  socklen_t len = sizeof sa;
  char text[INET_ADDRSTRLEN] = "?";
  if (::getsockname(fd, reinterpret_cast<sockaddr*>(&sa), &len) != 0 || sa.sin_family != AF_INET)
    return "?";
  ::inet_ntop(AF_INET, &sa.sin_addr, text, sizeof text);
  return std::string(text) + ":" + std::to_string(ntohs(sa.sin_port));
}

bool readable_now(int fd) {
  pollfd p{fd, POLLIN, 0};
  return ::poll(&p, 1, 0) > 0;
}

// The reason for a failed request: what went wrong where the handler said only the status.
std::string_view status_reason(unsigned status) {
  return http::obsolete_reason(static_cast<http::status>(status));
}

std::string exception_reason(const std::exception& e) {
  if (const auto* system = dynamic_cast<const std::system_error*>(&e))
    return system->code().message();
  if (const auto* system = dynamic_cast<const boost::system::system_error*>(&e))
    return system->code().message();
  return e.what();
}

void linger_close(int fd) {
  ::shutdown(fd, SHUT_WR);
  auto until = std::chrono::steady_clock::now() + LINGER_TIME;
  static thread_local char sink[64 * 1024];
  std::size_t drained = 0;
  while (drained < LINGER_BYTES) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        until - std::chrono::steady_clock::now());
    if (left.count() <= 0) break;
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, static_cast<int>(left.count())) <= 0) break;
    ssize_t n = ::recv(fd, sink, sizeof sink, 0);
    if (n <= 0) break;
    drained += static_cast<std::size_t>(n);
  }
}

void dispatch(Exchange& ex, const ConnectionServices& server, std::string_view local) {
  if (auto refusal = check_request(ex.request(), ex.parser().chunked(), server.host_names, local)) {
    if (*refusal == http::status::bad_request) ex.close_after();
    return ex.send_error(*refusal);
  }
  if (auto refusal = private_link_refusal(ex, server.private_link))
    return ex.send(std::move(*refusal));
  RouteMatch match = match_route(origin_form(ex.request().target()));
  if (match.route == Route::None) return ex.send_error(http::status::not_found);
  if (!route_allows(match.route, ex.request().method()))
    return ex.send_error(http::status::method_not_allowed, allowed_methods(match.route));
  server.routes.serve(match.route, ex, match.token);
}

}  // namespace

ConnectionEnd serve_connection(ConnectionSlot& slot, const ConnectionServices& server) noexcept {
  const int fd = slot.fd();
  const ConnectionLimits& limits = server.limits;
  PollStream stream(fd);
  stream.write_inactivity(limits.send_timeout);
  stream.count_reads_into(&slot.read_bytes());
  boost::beast::flat_buffer buffer(std::max(HEADER_BUFFER_SIZE, limits.header_limit + 4096));
  const std::uint64_t body_bytes_per_window =
      limits.min_body_rate * static_cast<std::uint64_t>(limits.rate_window.count()) / 1000;
  bool drain = false;
  const std::string client = peer_text(fd);
  const std::string local = local_authority(fd);
  std::string request_line = "-";  // of the request being served
  const auto fail = [&](unsigned status, std::string_view reason) {
    if (slot.displaced()) reason = "closed to make room for another client at the connection cap";
    server.failures.report(client, request_line, static_cast<int>(status), reason);
  };
  try {
    for (;;) {
      // This thread runs only once the client has sent something; from then the client has
      // the header time to finish its header.
      slot.enter(ConnectionPhase::Header);
      if (buffer.capacity() < HEADER_BUFFER_SIZE) buffer.reserve(HEADER_BUFFER_SIZE);
      stream.read_deadline(std::chrono::steady_clock::now() + limits.header_timeout);
      stream.read_inactivity(std::chrono::milliseconds::max());
      stream.read_min_rate(0, {});

      request_line = "-";
      RequestParser parser;  // one per request: Beast's parsers are not reusable
      parser.header_limit(static_cast<std::uint32_t>(limits.header_limit));
      // Content-Length is judged by the upload route itself, against the body limit.
      parser.body_limit(std::numeric_limits<std::uint64_t>::max());
      boost::system::error_code ec;
      http::read_header(stream, buffer, parser, ec);
      if (ec == http::error::header_limit) {
        fail(431, "the request line and header fields are too long");
        send_bare_error(stream, http::status::request_header_fields_too_large);
        drain = true;
        break;
      }
      if (is_disconnect(ec) && ec != http::error::partial_message) {
        // Closed, cut off or too slow: nothing to answer (a header cut short is, below: a
        // client that only half-closed may still read it). Only a request begun is a
        // failure; a connection that ends between requests is done.
        if (buffer.size() > 0)
          fail(0, stream.read_failure().empty() ? ec.message() : stream.read_failure());
        break;
      }
      if (ec) {
        fail(400, ec.message());  // the parser's word for what is malformed
        send_bare_error(stream, http::status::bad_request);
        drain = true;
        break;
      }
      // A private link's key is never written: it goes in as "<key>".
      request_line = FailureLog::request_line(
          parser.get().method_string(), server.private_link.loggable_target(parser.get().target()),
          parser.get().version());

      // The body's bytes that came with the header count toward its first rate window.
      const bool has_body = parser.chunked() || parser.content_length().value_or(0) > 0;
      slot.enter(has_body ? ConnectionPhase::Body : ConnectionPhase::Answer);
      stream.read_deadline(std::chrono::steady_clock::time_point::max());
      stream.read_inactivity(limits.body_timeout);
      stream.read_min_rate(body_bytes_per_window, limits.rate_window, has_body ? buffer.size() : 0);
      // Per request: a large-buffer grant goes back as soon as its request ends.
      BodyBuffer body_buffer(server.large_buffers);
      Exchange ex(stream, buffer, parser, body_buffer);
      try {
        dispatch(ex, server, local);
      } catch (const std::exception& e) {
        // A write failure (a full disk, say) or a surprise: the reason says which.
        fail(ex.response_started() ? 0 : 500, exception_reason(e));
        if (!ex.response_started()) {
          ex.close_after();
          ex.send_error(http::status::internal_server_error);
          drain = true;
        }
        break;
      }
      if (!ex.response_started())
        fail(0, stream.read_failure().empty() ? "no answer" : stream.read_failure());
      else if (ex.status() >= 400)
        fail(ex.status(), status_reason(ex.status()));
      if (!ex.response_started() || !ex.keep_alive()) {
        drain = ex.response_started() && !ex.keep_alive();
        break;
      }
      // Nothing more sent yet: the connection waits for its next request in the listener,
      // unless it comes at once.
      if (buffer.size() == 0 && !readable_now(fd)) {
        slot.enter(ConnectionPhase::Waiting);
        if (!stream.wait_readable(NEXT_REQUEST_WAIT)) return ConnectionEnd::Park;
      }
    }
  } catch (const std::exception& e) {
    // a write that failed or timed out: the connection is gone either way
    fail(0, exception_reason(e));
    drain = false;
  } catch (...) {
    drain = false;
  }
  if (drain && !slot.displaced()) linger_close(fd);
  return ConnectionEnd::Close;
}

}  // namespace tolvane::detail
