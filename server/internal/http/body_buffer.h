#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>

namespace tolvane::detail {

// How many connections may hold a large-buffer grant at once, process-wide.
class LargeBufferBudget {
 public:
  explicit LargeBufferBudget(int max_large) : free_(max_large) {}
  bool try_take();
  void give_back();

 private:
  std::atomic<int> free_;
};

// A request's buffer for body reads. Nothing is allocated until the first read that needs it,
// so a connection that only holds its place costs no buffer. It starts small, and grows to
// LARGE_SIZE (big reads keep the per-byte cost of the socket and the multipart search low) once
// a read has filled it, while the budget has a grant to spare: a body trickled in never takes
// one, and memory stays bounded however many connections are open. Not zeroed.
//
// A grant is held only while the body comes fast enough to need it: it goes back when a
// window of GRANT_WINDOW brings less than GRANT_MIN_BYTES, when the reader has waited
// GRANT_WINDOW for the next byte (give_back_grant()), and at the end of the request.
//
// A grant also covers UPLOAD_BLOCKS_SIZE bytes for an upload's writer thread (upload_writer.h),
// so only a connection that reads fast enough to have earned a large buffer writes through one;
// the others write on their own thread. GRANT_SIZE is what one grant may hold at most.
class BodyBuffer {
 public:
  static constexpr std::size_t SMALL_SIZE = 64 * 1024;
  // Stays in the core's cache between the read and the copy into the writer's block.
  static constexpr std::size_t LARGE_SIZE = 256 * 1024;
  static constexpr std::size_t UPLOAD_BLOCKS_SIZE = 4 << 20;
  static constexpr std::size_t UPLOAD_BLOCKS_ALIGNMENT = 4096;
  static constexpr std::size_t GRANT_SIZE = LARGE_SIZE + UPLOAD_BLOCKS_SIZE;
  // Below 4 MiB a second a small buffer costs a few hundred reads a second: no need of more.
  static constexpr auto GRANT_WINDOW = std::chrono::milliseconds(1000);
  static constexpr std::uint64_t GRANT_MIN_BYTES = 4u << 20;

  explicit BodyBuffer(LargeBufferBudget& budget) : budget_(budget) {}
  ~BodyBuffer();
  BodyBuffer(const BodyBuffer&) = delete;
  BodyBuffer& operator=(const BodyBuffer&) = delete;

  // The buffer for the next read, allocated on first use; it replaces the last one (and what
  // it held) when that read filled it and a large one may be taken. Then size() bytes.
  char* data();
  std::size_t size() const { return size_; }
  // Reports that a read put `got` bytes into data().
  void filled(std::size_t got) {
    last_full_ = got > 0 && got == size_;
    window_got_ += got;
  }

  bool holds_grant() const { return large_; }
  // Gives the grant back now (the body is slow): the large buffer and the upload blocks are
  // freed, after `on_release` has been called. The next data() is a small buffer again.
  void give_back_grant();
  // Called before a grant's memory goes while the request still runs, so that whatever
  // writes from upload_blocks() stops first; it may throw. Empty: none.
  void on_release(std::function<void()> hook) { on_release_ = std::move(hook); }

  // UPLOAD_BLOCKS_SIZE bytes, aligned to UPLOAD_BLOCKS_ALIGNMENT, for one upload at a time on
  // this connection, allocated on first use and kept with the grant; nullptr while this buffer
  // holds no grant.
  char* upload_blocks();

 private:
  struct FreeDeleter {
    void operator()(char* p) const { std::free(p); }
  };

  LargeBufferBudget& budget_;
  std::unique_ptr<char[]> data_;
  std::unique_ptr<char, FreeDeleter> upload_blocks_;
  std::function<void()> on_release_;
  std::size_t size_ = 0;
  bool large_ = false;
  bool last_full_ = false;
  std::chrono::steady_clock::time_point window_end_{};
  std::uint64_t window_got_ = 0;  // bytes read since the window began
};

}  // namespace tolvane::detail
