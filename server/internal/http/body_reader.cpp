/*
 * Hands out a request's body piece by piece, first the bytes the header read left in the flat
 * buffer, then those from the socket. next() picks the sized or the chunked path and turns an
 * empty piece at the end into End. Either path returns BlocksWanted before it takes body bytes
 * when the grant's lent blocks must come back first. remaining_ ends a sized body, the parser a
 * chunked one.
 */
#include "server/internal/http/body_reader.h"

#include <algorithm>
#include <boost/asio/buffer.hpp>
#include <boost/asio/error.hpp>
#include <boost/beast/core/error.hpp>
#include <boost/beast/http/error.hpp>
#include <boost/beast/http/read.hpp>

#include "server/internal/net/disconnect.h"

namespace tolvane::detail {

namespace {

constexpr BodyPiece BLOCKS_WANTED{BodyPiece::Kind::BlocksWanted, {}};

}  // namespace

BodyReader::BodyReader(Exchange& exchange, std::uint64_t limit)
    : exchange_(exchange), chunked_(exchange.parser().chunked()) {
  if (chunked_) {
    exchange_.parser().body_limit(limit);
  } else {
    remaining_ = exchange_.parser().content_length().value_or(0);
  }
  if (!chunked_ && remaining_ == 0) done_ = true;
  if (exchange_.parser().is_done()) done_ = true;
}

BodyPiece BodyReader::next() {
  // The last piece pointed into the flat buffer, so its bytes are dropped only now. A caller has
  // to go on to End, or they stay in front of a pipelined request.
  if (pending_consume_ > 0) {
    exchange_.buffer().consume(pending_consume_);
    pending_consume_ = 0;
  }
  if (done_) return {};
  BodyPiece piece = chunked_ ? next_chunked() : next_sized();
  if (piece.kind == BodyPiece::Kind::Bytes && piece.bytes.empty()) {
    if (!done_) throw BodyError(BodyError::Kind::Broken, "empty read");
    return {};
  }
  return piece;
}

bool BodyReader::grant_may_stay() {
  auto& buf = exchange_.body_buffer();
  return !buf.writer_blocks_lent() || !buf.grant_due_back();
}

BodyPiece BodyReader::next_sized() {
  // What the header read already pulled in is handed out in place.
  auto& flat = exchange_.buffer();
  if (flat.size() > 0) {
    // With 500 bytes buffered and 300 remaining, 300 go out and the other 200 stay for the next
    // request.
    std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(flat.size(), remaining_));
    pending_consume_ = n;
    remaining_ -= n;
    if (remaining_ == 0) done_ = true;
    return {BodyPiece::Kind::Bytes, {static_cast<const char*>(flat.data().data()), n}};
  }
  if (!wait_for_data() || !grant_may_stay()) return BLOCKS_WANTED;
  auto& buf = exchange_.body_buffer();
  char* data = buf.data();
  std::size_t want = static_cast<std::size_t>(std::min<std::uint64_t>(buf.size(), remaining_));
  boost::system::error_code ec;
  std::size_t got = exchange_.stream().read_some(boost::asio::buffer(data, want), ec);
  if (ec) throw BodyError(BodyError::Kind::Broken, "body read failed");
  buf.filled(got);
  remaining_ -= got;
  if (remaining_ == 0) done_ = true;
  return {BodyPiece::Kind::Bytes, {data, got}};
}

bool BodyReader::wait_for_data() {
  // A client this far behind the reader needs no large buffer: the grant goes to another.
  auto& buf = exchange_.body_buffer();
  if (give_back_) {
    give_back_ = false;
    buf.give_back_grant();
  } else if (buf.holds_grant() && !exchange_.stream().wait_readable(BodyBuffer::GRANT_WINDOW)) {
    // give_back_grant() throws while blocks are lent. The flag makes the next call give the grant
    // back without waiting another window; the borrower must have returned them by then.
    if (buf.writer_blocks_lent()) {
      give_back_ = true;
      return false;
    }
    buf.give_back_grant();
  }
  boost::system::error_code ec;
  exchange_.stream().wait_read(ec);
  if (ec) throw BodyError(BodyError::Kind::Broken, "body cut off");
  return true;
}

BodyPiece BodyReader::next_chunked() {
  auto& parser = exchange_.parser();
  auto& buf = exchange_.body_buffer();
  for (;;) {
    if (exchange_.buffer().size() == 0 && !wait_for_data()) return BLOCKS_WANTED;
    if (!grant_may_stay()) return BLOCKS_WANTED;
    char* data = buf.data();
    parser.get().body().data = data;
    parser.get().body().size = buf.size();
    parser.get().body().more = true;
    boost::system::error_code ec;
    http::read(exchange_.stream(), exchange_.buffer(), parser, ec);
    // need_buffer only says that the piece is full, with more of the body to come.
    if (ec == http::error::need_buffer) ec = {};
    if (ec == http::error::body_limit)
      throw BodyError(BodyError::Kind::TooLarge, "body over the limit");
    if (is_disconnect(ec)) throw BodyError(BodyError::Kind::Broken, "chunked body cut off");
    if (ec) throw BodyError(BodyError::Kind::Malformed, "chunked framing broken");
    // The parser lowers size as it fills the buffer: 65536 offered and 1536 left means 64000 got.
    std::size_t got = buf.size() - parser.get().body().size;
    buf.filled(got);
    if (parser.is_done()) done_ = true;
    // A round without body bytes goes again, since next() takes an empty piece before the end for
    // a broken read.
    if (got > 0 || done_) return {BodyPiece::Kind::Bytes, {data, got}};
  }
}

}  // namespace tolvane::detail
