#pragma once

#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "server/internal/http/exchange.h"

namespace tolvane::detail {

// Why a body could not be read to its end.
class BodyError : public std::runtime_error {
 public:
  // TooLarge: past the body limit. Malformed: broken chunked framing, or a chunk line or
  // trailer longer than the read buffer holds; answered 400. Broken: the client stopped
  // sending or went away; nothing to answer.
  enum class Kind { TooLarge, Malformed, Broken };
  BodyError(Kind kind, const char* what) : std::runtime_error(what), kind_(kind) {}
  Kind kind() const { return kind_; }

 private:
  Kind kind_;
};

// What one call of BodyReader::next() brings.
struct BodyPiece {
  // Bytes: the next piece of the body. End: the body has ended. BlocksWanted: the body slowed
  // down and the buffer's grant must go back, while its writer blocks are lent: the borrower
  // stops writing from them and returns them (BodyBuffer::return_writer_blocks()), then calls
  // next() again.
  enum class Kind { Bytes, End, BlocksWanted };
  Kind kind = Kind::End;
  std::string_view bytes;  // Bytes: valid until the next call; never empty
};

// Reads a request body in large pieces. A Content-Length body is read straight from the
// socket into the exchange's body buffer; a chunked one goes through Beast's parser, which
// counts it against the limit as it arrives. Nothing past the body is taken from the stream,
// so a pipelined request stays in the connection's buffer.
class BodyReader {
 public:
  // The caller has already refused a Content-Length over `limit`.
  BodyReader(Exchange& exchange, std::uint64_t limit);

  // The next piece of the body, its end, or the call for the writer blocks (BodyPiece).
  // Throws BodyError: TooLarge when a chunked body passes the limit, Malformed when the
  // chunked framing is broken or too long, Broken when the client stops sending (timeout,
  // too slow) or closes early.
  BodyPiece next();

 private:
  BodyPiece next_sized();
  BodyPiece next_chunked();
  // Waits for the next body bytes, so that the body buffer is taken only once they come;
  // false when the grant must go first and its writer blocks are lent.
  bool wait_for_data();
  // False when the grant is due back and its writer blocks are lent.
  bool grant_may_stay();

  Exchange& exchange_;
  bool chunked_;
  std::uint64_t remaining_ = 0;      // Content-Length bytes not yet handed out
  std::size_t pending_consume_ = 0;  // bytes of the flat buffer handed out by the last call
  bool done_ = false;
  bool give_back_ = false;  // the grant goes at the next wait, its blocks returned by then
};

}  // namespace tolvane::detail
