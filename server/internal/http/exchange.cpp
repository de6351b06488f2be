/*
 * Builds the answers to one request and writes them to the connection's stream, either whole
 * through send() or as send_header() followed by the body bytes. Both ways settle keep-alive from
 * the flags as they stand at that moment, so body_consumed() and close_after() must be called
 * before the answer begins. They also record the status, which the connection loop reads
 * afterwards to log failures and decide whether to go on.
 */
#include "server/internal/http/exchange.h"

#include <netinet/in.h>
#include <sys/socket.h>

#include <boost/asio/write.hpp>
#include <boost/beast/http/serializer.hpp>
#include <boost/beast/http/write.hpp>

namespace tolvane::detail {

namespace {

// On every answer: a browser must never read a text or a file as a script or a page.
template <class Message>
void set_common_fields(Message& res) {
  res.set("X-Content-Type-Options", "nosniff");
}

}  // namespace

Exchange::Exchange(PollStream& stream, boost::beast::flat_buffer& buffer, RequestParser& parser,
                   BodyBuffer& body_buffer)
    : stream_(stream), buffer_(buffer), parser_(parser), body_buffer_(body_buffer) {
  // With no body there is nothing left to read, so the connection may be kept without a call to
  // body_consumed().
  if (!has_body()) body_consumed_ = true;
}

bool Exchange::has_body() const {
  if (parser_.chunked()) return true;
  auto length = parser_.content_length();
  return length && *length > 0;
}

bool Exchange::keep_alive() const {
  return body_consumed_ && !close_after_ && parser_.keep_alive();
}

std::uint32_t Exchange::client_address() const {
  sockaddr_in sa{};
  socklen_t len = sizeof sa;
  if (::getpeername(stream_.native_handle(), reinterpret_cast<sockaddr*>(&sa), &len) != 0 ||
      sa.sin_family != AF_INET)
    return 0;
  return ntohl(sa.sin_addr.s_addr);
}

Response Exchange::response(http::status status, std::string_view content_type,
                            std::string_view body, ExtraFields extra) const {
  Response res{status, request().version()};
  res.set(http::field::content_type, content_type);
  set_common_fields(res);
  // set() replaces a field of the same name, so an extra field can override the content type
  // above.
  for (const Field& field : extra) res.set(field.name, field.value);
  res.body() = std::string(body);
  // Sets Content-Length from the body, which is kept even for HEAD: send() then writes only the
  // header, with the length a GET would have.
  res.prepare_payload();
  return res;
}

Response Exchange::error_response(http::status status, std::string_view allow) const {
  Response res{status, request().version()};
  res.set(http::field::content_type, "text/plain; charset=utf-8");
  set_common_fields(res);
  if (!allow.empty()) res.set(http::field::allow, allow);
  // A HEAD answer's length is that of the empty body it goes with.
  if (!head_only()) res.body() = std::string(http::obsolete_reason(status));
  res.prepare_payload();
  return res;
}

void Exchange::send(Response res) {
  res.keep_alive(keep_alive());
  // Set before the write: if that throws, the connection loop sees an answer begun and does not
  // send a 500 after half of it.
  response_started_ = true;
  status_ = res.result_int();
  if (head_only()) {
    http::response_serializer<http::string_body> sr{res};
    http::write_header(stream_, sr);
  } else {
    http::write(stream_, res);
  }
}

void Exchange::send_continue() {
  static constexpr std::string_view CONTINUE = "HTTP/1.1 100 Continue\r\n\r\n";
  boost::asio::write(stream_, boost::asio::buffer(CONTINUE.data(), CONTINUE.size()));
}

// The caller sets Content-Length or other framing itself, as nothing here calls prepare_payload().
void Exchange::send_header(http::response<http::empty_body>& res) {
  set_common_fields(res);
  res.keep_alive(keep_alive());
  response_started_ = true;
  status_ = res.result_int();
  http::response_serializer<http::empty_body> sr{res};
  http::write_header(stream_, sr);
}

void Exchange::send_body(std::string_view bytes) {
  boost::asio::write(stream_, boost::asio::buffer(bytes.data(), bytes.size()));
}

void Exchange::send_file(int file_fd, std::uint64_t offset, std::uint64_t count,
                         const std::function<void()>& check, std::atomic<std::uint64_t>* sent) {
  stream_.send_file(file_fd, offset, count, check, sent);
}

}  // namespace tolvane::detail
