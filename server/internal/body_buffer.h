#pragma once

#include <atomic>
#include <cstddef>
#include <memory>

namespace tolvane::detail {

// How many connections may hold a large body buffer at once, process-wide.
class LargeBufferBudget {
 public:
  explicit LargeBufferBudget(int max_large) : free_(max_large) {}
  bool try_take();
  void give_back();

 private:
  std::atomic<int> free_;
};

// A connection's buffer for body reads. Nothing is allocated until the first read that needs
// it, so a connection that only holds its place costs no buffer. It starts small, and grows to
// LARGE_SIZE (big reads keep the per-byte cost of the socket and the multipart search low) once
// a read has filled it, while the budget has a large one to spare: a body trickled in never
// takes one, and memory stays bounded however many connections are open. Not zeroed.
class BodyBuffer {
 public:
  static constexpr std::size_t SMALL_SIZE = 64 * 1024;
  static constexpr std::size_t LARGE_SIZE = 1 << 20;

  explicit BodyBuffer(LargeBufferBudget& budget) : budget_(budget) {}
  ~BodyBuffer();
  BodyBuffer(const BodyBuffer&) = delete;
  BodyBuffer& operator=(const BodyBuffer&) = delete;

  // The buffer for the next read, allocated on first use; it replaces the last one (and what
  // it held) when that read filled it and a large one may be taken. Then size() bytes.
  char* data();
  std::size_t size() const { return size_; }
  // Reports that a read put `got` bytes into data().
  void filled(std::size_t got) { last_full_ = got > 0 && got == size_; }

 private:
  LargeBufferBudget& budget_;
  std::unique_ptr<char[]> data_;
  std::size_t size_ = 0;
  bool large_ = false;
  bool last_full_ = false;
};

}  // namespace tolvane::detail
