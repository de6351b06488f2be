#pragma once

#include <cstddef>
#include <cstdlib>
#include <memory>

#include "server/internal/http/large_buffer_budget.h"

namespace tolvane::detail {

// All the memory a connection may hold beyond its small buffers while a body comes fast: a
// large read buffer, and the blocks an upload's writer fills. Both come
// with one share of the budget and go back with it, so an upload written on a writer thread
// is always one that earned a large buffer, and the server's memory stays bounded however
// many connections are open. Not zeroed. One thread at a time.
class LargeBufferGrant {
 public:
  // Stays in the core's cache between the read and the copy into the writer's block.
  static constexpr std::size_t READ_SIZE = 256 * 1024;
  // What an upload's writer may have in flight: two blocks of 2 MiB, one being filled while
  // one is written.
  static constexpr std::size_t WRITER_SIZE = 4u << 20;
  // Of the writer's memory: a page, as O_DIRECT wants it.
  static constexpr std::size_t WRITER_ALIGNMENT = 4096;
  static constexpr std::size_t SIZE = READ_SIZE + WRITER_SIZE;

  // A grant when the budget has one to spare, else nullptr.
  static std::unique_ptr<LargeBufferGrant> take(LargeBufferBudget& budget);
  ~LargeBufferGrant();
  LargeBufferGrant(const LargeBufferGrant&) = delete;
  LargeBufferGrant& operator=(const LargeBufferGrant&) = delete;

  // READ_SIZE bytes.
  char* read_buffer() { return read_.get(); }
  // WRITER_SIZE bytes aligned to WRITER_ALIGNMENT, for one upload at a time, allocated
  // on first use and kept for the next upload of the same request.
  char* writer_blocks();

 private:
  explicit LargeBufferGrant(LargeBufferBudget& budget);

  struct FreeDeleter {
    void operator()(char* p) const { std::free(p); }
  };

  LargeBufferBudget& budget_;
  std::unique_ptr<char[]> read_;
  std::unique_ptr<char, FreeDeleter> writer_;
};

// What the grants may hold together, and so how many connections may hold one at once
// (14 of 4.25 MiB).
inline constexpr std::size_t LARGE_BUFFERS_MEMORY = 60 << 20;
inline constexpr int MAX_LARGE_GRANTS =
    static_cast<int>(LARGE_BUFFERS_MEMORY / LargeBufferGrant::SIZE);

}  // namespace tolvane::detail
