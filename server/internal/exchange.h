#pragma once

#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/buffer_body.hpp>
#include <boost/beast/http/empty_body.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/status.hpp>
#include <cstddef>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "server/http_server.h"
#include "server/internal/body_buffer.h"
#include "server/internal/failure_log.h"
#include "server/internal/partial_uploads.h"
#include "server/internal/poll_stream.h"
#include "server/internal/private_link.h"
#include "server/share_registry.h"
#include "server/transfer_events.h"

namespace tolvane::detail {

namespace http = boost::beast::http;

using RequestParser = http::request_parser<http::buffer_body>;

// What the large-buffer grants may hold together, and so how many connections may hold one at
// once: 14 of 4.25 MiB (a large body buffer and an upload writer's blocks each).
inline constexpr std::size_t LARGE_BUFFERS_MEMORY = 60 << 20;
inline constexpr int MAX_LARGE_BODY_BUFFERS =
    static_cast<int>(LARGE_BUFFERS_MEMORY / BodyBuffer::GRANT_SIZE);
static_assert(MAX_LARGE_BODY_BUFFERS == 14);

// What every connection of one server shares; read-only after start but for the two stores.
struct ServerContext {
  ServerSettings settings;
  std::filesystem::path upload_dir;  // settings.upload_dir made absolute
  ShareRegistry& shares;
  TransferEvents& events;
  std::vector<std::string> host_names;  // the names Host may carry besides an IP literal
  mutable LargeBufferBudget large_buffers{MAX_LARGE_BODY_BUFFERS};
  mutable FailureLog failures{settings.failure_sink};
  PrivateLink private_link{settings.private_link};
  // Takes over the partials an earlier run left, removing the expired ones.
  mutable PartialUploads partials{upload_dir};
};

// One request and its answer on a connection: the parsed header, the bytes read past it,
// and the way back. Handlers answer through it exactly once.
class Exchange {
 public:
  Exchange(PollStream& stream, boost::beast::flat_buffer& buffer, RequestParser& parser,
           const ServerContext& server, BodyBuffer& body_buffer);

  const http::request_header<>& request() const { return parser_.get().base(); }
  RequestParser& parser() { return parser_; }
  PollStream& stream() { return stream_; }
  boost::beast::flat_buffer& buffer() { return buffer_; }
  const ServerContext& server() const { return server_; }
  // The connection's buffer for body reads.
  BodyBuffer& body_buffer() { return body_buffer_; }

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

  // Answers with a complete body (only the header for HEAD).
  void send(http::status status, std::string_view content_type, std::string_view body,
            ExtraFields extra = {});
  // Answers with a generic text body for `status` ("Not Found"), with optional Allow header.
  void send_error(http::status status, std::string_view allow = {});
  // Writes just the header; the caller then writes exactly Content-Length bytes.
  void send_header(http::response<http::empty_body>& res);

  bool response_started() const { return response_started_; }
  // The status of the answer once it has started.
  unsigned status() const { return status_; }
  // Whether the connection may read another request after this answer.
  bool keep_alive() const;

 private:
  PollStream& stream_;
  boost::beast::flat_buffer& buffer_;
  RequestParser& parser_;
  const ServerContext& server_;
  BodyBuffer& body_buffer_;
  bool body_consumed_ = false;
  bool close_after_ = false;
  bool response_started_ = false;
  unsigned status_ = 0;
};

}  // namespace tolvane::detail
