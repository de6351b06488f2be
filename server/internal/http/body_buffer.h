#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "server/internal/http/large_buffer_grant.h"

namespace tolvane::detail {

// A request's buffer for body reads. Nothing is allocated until the first read that needs it,
// so a connection that only holds its place costs no buffer. It starts small, and moves to a
// large-buffer grant's read buffer (big reads keep the per-byte cost of the socket and the
// multipart search low) once a read has filled it, while the budget has a grant to spare: a
// body trickled in never takes one. Not zeroed.
//
// A grant is held only while the body comes fast enough to need it: it goes back when a
// window of GRANT_WINDOW brings less than GRANT_MIN_BYTES, when the reader has waited
// GRANT_WINDOW for the next byte (give_back_grant()), and at the end of the request. While
// it is held, its writer blocks may be lent to the request's upload (lend_writer_blocks()), so
// only a connection that reads fast enough to have earned a large buffer writes through a
// writer thread; the others write on their own thread. A grant whose blocks are out on loan
// goes back only once they are returned: the body reader asks for them (body_reader.h).
class BodyBuffer {
 public:
  static constexpr std::size_t SMALL_SIZE = 64 * 1024;
  // Below 4 MiB a second a small buffer costs a few hundred reads a second: no need of more.
  static constexpr auto GRANT_WINDOW = std::chrono::milliseconds(1000);
  static constexpr std::uint64_t GRANT_MIN_BYTES = 4u << 20;

  explicit BodyBuffer(LargeBufferBudget& budget) : budget_(budget) {}
  BodyBuffer(const BodyBuffer&) = delete;
  BodyBuffer& operator=(const BodyBuffer&) = delete;

  // The buffer for the next read, allocated on first use; it replaces the last one (and what
  // it held) when that read filled it and a grant may be taken. Then size() bytes.
  char* data();
  std::size_t size() const { return size_; }
  // Reports that a read put `got` bytes into data().
  void filled(std::size_t got) {
    last_full_ = got > 0 && got == size_;
    window_got_ += got;
  }

  bool holds_grant() const { return grant_ != nullptr; }
  // True when the grant held has brought less than GRANT_MIN_BYTES in a window that has passed,
  // and so is due back; a window that brought enough starts the next one.
  bool grant_due_back();
  // Gives the grant back now (the body is slow): the large buffer and the writer blocks are
  // freed, and the next data() is a small buffer again. Throws std::logic_error while the
  // writer blocks are lent.
  void give_back_grant();

  // Lends the grant's writer blocks (LargeBufferGrant::writer_blocks()) until
  // return_writer_blocks(); nullptr while this buffer holds no grant.
  char* lend_writer_blocks();
  void return_writer_blocks() { lent_ = false; }
  bool writer_blocks_lent() const { return lent_; }

 private:
  LargeBufferBudget& budget_;
  std::unique_ptr<char[]> small_;
  std::unique_ptr<LargeBufferGrant> grant_;
  char* data_ = nullptr;  // small_'s or grant_'s read buffer; null before the first read
  bool lent_ = false;     // the writer blocks are out on loan
  std::size_t size_ = 0;
  bool last_full_ = false;
  std::chrono::steady_clock::time_point window_end_{};
  std::uint64_t window_got_ = 0;  // bytes read since the window began
};

}  // namespace tolvane::detail
