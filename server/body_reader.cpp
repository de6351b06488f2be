/*
 * Hands out a request body piece by piece, whether its length was declared or it arrives chunked.
 * The constructor picks the mode, and each next() returns a view into the exchange's buffers that
 * the following call may overwrite, so a piece must be used up first. An empty view means the body
 * has ended; failures are thrown as BodyError.
 */
#include "body_reader.h"

#include <algorithm>
#include <boost/asio/buffer.hpp>
#include <boost/beast/http/error.hpp>
#include <boost/beast/http/read.hpp>

namespace tolvane::detail {

namespace {

// Big reads keep the per-byte cost of the socket and the multipart search low; 256 KiB
// stays in the core's cache between the read and the copy into the upload writer's block.
constexpr std::size_t BODY_BUFFER_SIZE = 256 * 1024;

}  // namespace

BodyReader::BodyReader(Exchange& exchange, std::uint64_t limit)
    : exchange_(exchange), chunked_(exchange.parser().chunked()) {
  auto& buf = exchange_.body_buffer();
  if (buf.size() < BODY_BUFFER_SIZE) buf.resize(BODY_BUFFER_SIZE);
  if (chunked_) {
    exchange_.parser().body_limit(limit);
  } else {
    remaining_ = exchange_.parser().content_length().value_or(0);
  }
  if (!chunked_ && remaining_ == 0) done_ = true;
  if (exchange_.parser().is_done()) done_ = true;
}

std::string_view BodyReader::next() {
  // Bytes handed out in place are released only now, because consuming them earlier would
  // invalidate the view the caller was still reading.
  if (pending_consume_ > 0) {
    exchange_.buffer().consume(pending_consume_);
    pending_consume_ = 0;
  }
  if (done_) return {};
  std::string_view piece = chunked_ ? next_chunked() : next_sized();
  if (piece.empty() && !done_) throw BodyError(BodyError::Kind::Broken, "empty read");
  return piece;
}

std::string_view BodyReader::next_sized() {
  // What the header read already pulled in is handed out in place.
  auto& flat = exchange_.buffer();
  if (flat.size() > 0) {
    // Capped at this body's own bytes: with 500 buffered and 300 remaining, 300 are handed out and
    // 200 stay in the buffer.
    std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(flat.size(), remaining_));
    pending_consume_ = n;
    remaining_ -= n;
    if (remaining_ == 0) done_ = true;
    return {static_cast<const char*>(flat.data().data()), n};
  }
  auto& buf = exchange_.body_buffer();
  std::size_t want = static_cast<std::size_t>(std::min<std::uint64_t>(buf.size(), remaining_));
  boost::system::error_code ec;
  std::size_t got = exchange_.stream().read_some(boost::asio::buffer(buf.data(), want), ec);
  if (ec) throw BodyError(BodyError::Kind::Broken, "body read failed");
  remaining_ -= got;
  if (remaining_ == 0) done_ = true;
  return {buf.data(), got};
}

std::string_view BodyReader::next_chunked() {
  auto& parser = exchange_.parser();
  auto& buf = exchange_.body_buffer();
  for (;;) {
    parser.get().body().data = buf.data();
    parser.get().body().size = buf.size();
    parser.get().body().more = true;
    boost::system::error_code ec;
    http::read(exchange_.stream(), exchange_.buffer(), parser, ec);
    // This code only says the body buffer is full, so it counts as a filled piece.
    if (ec == http::error::need_buffer) ec = {};
    if (ec == http::error::body_limit)
      throw BodyError(BodyError::Kind::TooLarge, "body over the limit");
    if (ec) throw BodyError(BodyError::Kind::Broken, "chunked body read failed");
    std::size_t got = buf.size() - parser.get().body().size;
    if (parser.is_done()) done_ = true;
    // A read can end without body bytes, so the loop goes on until there is data or the body is
    // complete.
    if (got > 0 || done_) return {buf.data(), got};
  }
}

}  // namespace tolvane::detail
