#pragma once

#include <atomic>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/buffer_body.hpp>
#include <boost/beast/http/empty_body.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/status.hpp>
#include <boost/beast/http/string_body.hpp>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "server/internal/http/body_buffer.h"
#include "server/internal/net/poll_stream.h"

namespace tolvane::detail {

namespace http = boost::beast::http;

using RequestParser = http::request_parser<http::buffer_body>;

// A complete answer, built by a route and written by the connection loop (Exchange::send).
using Response = http::response<http::string_body>;

// One request and its answer on a connection: the parsed header, the bytes read past it,
// and the way back. Everything a handler sends goes through it, exactly one answer.
class Exchange {
 public:
  Exchange(PollStream& stream, boost::beast::flat_buffer& buffer, RequestParser& parser,
           BodyBuffer& body_buffer);

  const http::request_header<>& request() const { return parser_.get().base(); }
  RequestParser& parser() { return parser_; }
  boost::beast::flat_buffer& buffer() { return buffer_; }
  // The connection's buffer for body reads.
  BodyBuffer& body_buffer() { return body_buffer_; }
  // The client's IPv4 address in host byte order; 0 when unknown.
  std::uint32_t client_address() const;
  // The connection's socket, as the handle by which another request may cut this one off (a
  // resumed upload, the one it takes over); nothing is read or written through it but by this
  // exchange.
  int socket() const { return stream_.native_handle(); }

  bool head_only() const { return request().method() == http::verb::head; }
  // True when the request declares a body (Content-Length above 0, or chunked).
  bool has_body() const;
  // Call once the whole body has been read; without it the connection closes after the answer.
  void body_consumed() { body_consumed_ = true; }
  // The connection closes after this answer whatever the client asked.
  void close_after() { close_after_ = true; }

  // A header field to add, known to Beast by its enum or named in full.
  struct Field {
    Field(http::field f, std::string_view v) : name(http::to_string(f)), value(v) {}
    Field(std::string_view n, std::string_view v) : name(n), value(v) {}
    std::string_view name;
    std::string_view value;
  };
  using ExtraFields = std::initializer_list<Field>;

  // An answer with a complete body, for send().
  Response response(http::status status, std::string_view content_type, std::string_view body,
                    ExtraFields extra = {}) const;
  // An answer with a generic text body for `status` ("Not Found"), with optional Allow header.
  Response error_response(http::status status, std::string_view allow = {}) const;

  // Writes the answer (only its header for HEAD).
  void send(Response res);
  void send(http::status status, std::string_view content_type, std::string_view body,
            ExtraFields extra = {}) {
    send(response(status, content_type, body, extra));
  }
  void send_error(http::status status, std::string_view allow = {}) {
    send(error_response(status, allow));
  }
  // Tells a client that waits for it to send the body ("Expect: 100-continue"). Not the
  // answer: one still follows.
  void send_continue();
  // Writes just the header; send_file() then sends exactly Content-Length bytes.
  void send_header(http::response<http::empty_body>& res);
  // Writes body bytes after send_header(); all of them, or throws.
  void send_body(std::string_view bytes);
  // Sends `count` bytes of the open file `file_fd` from `offset`, the kernel copying them
  // (PollStream::send_file); `check` runs between large steps and before the last byte, and
  // throws to end the answer short; each byte sent is added to *sent, if given.
  void send_file(int file_fd, std::uint64_t offset, std::uint64_t count,
                 const std::function<void()>& check, std::atomic<std::uint64_t>* sent = nullptr);

  bool response_started() const { return response_started_; }
  // The status of the answer once it has started.
  unsigned status() const { return status_; }
  // Whether the connection may read another request after this answer.
  bool keep_alive() const;

 private:
  // The body reader reads the request's body straight from the stream.
  friend class BodyReader;
  PollStream& stream() { return stream_; }

  PollStream& stream_;
  boost::beast::flat_buffer& buffer_;
  RequestParser& parser_;
  BodyBuffer& body_buffer_;
  bool body_consumed_ = false;
  bool close_after_ = false;
  bool response_started_ = false;
  unsigned status_ = 0;
};

}  // namespace tolvane::detail
