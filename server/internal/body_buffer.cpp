/*
 * Allocates read memory on demand and rations large buffers through one atomic count, taken in
 * data() and returned by the destructor.
 */
#include "server/internal/body_buffer.h"

#include <new>

namespace tolvane::detail {

bool LargeBufferBudget::try_take() {
  // A failed exchange reloads free, so the loop tests the current count again and never takes it
  // below zero.
  int free = free_.load();
  while (free > 0)
    if (free_.compare_exchange_weak(free, free - 1)) return true;
  return false;
}

void LargeBufferBudget::give_back() { free_.fetch_add(1); }

BodyBuffer::~BodyBuffer() {
  if (large_) budget_.give_back();
}

char* BodyBuffer::data() {
  if (!data_) {
    data_ = std::make_unique_for_overwrite<char[]>(SMALL_SIZE);
    size_ = SMALL_SIZE;
  } else if (last_full_ && !large_ && budget_.try_take()) {
    // Bytes from the last read are dropped, not copied, so the caller must have used them before
    // this call.
    data_ = std::make_unique_for_overwrite<char[]>(LARGE_SIZE);
    size_ = LARGE_SIZE;
    large_ = true;
  }
  last_full_ = false;
  return data_.get();
}

char* BodyBuffer::upload_blocks() {
  if (!large_) return nullptr;
  if (!upload_blocks_) {
    // Pages count only once they are written, so a small upload costs little of it.
    upload_blocks_.reset(
        static_cast<char*>(std::aligned_alloc(UPLOAD_BLOCKS_ALIGNMENT, UPLOAD_BLOCKS_SIZE)));
    if (!upload_blocks_) throw std::bad_alloc();
  }
  return upload_blocks_.get();
}

}  // namespace tolvane::detail
