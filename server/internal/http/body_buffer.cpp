#include "server/internal/http/body_buffer.h"

#include <new>

namespace tolvane::detail {

bool LargeBufferBudget::try_take() {
  int free = free_.load();
  while (free > 0)
    if (free_.compare_exchange_weak(free, free - 1)) return true;
  return false;
}

void LargeBufferBudget::give_back() { free_.fetch_add(1); }

BodyBuffer::~BodyBuffer() {
  if (large_) budget_.give_back();
}

void BodyBuffer::give_back_grant() {
  if (!large_) return;
  if (on_release_) on_release_();
  upload_blocks_.reset();
  data_.reset();
  size_ = 0;
  large_ = false;
  last_full_ = false;
  budget_.give_back();
}

char* BodyBuffer::data() {
  if (large_) {
    const auto now = std::chrono::steady_clock::now();
    if (now >= window_end_) {
      if (window_got_ < GRANT_MIN_BYTES) {
        give_back_grant();
      } else {
        window_end_ = now + GRANT_WINDOW;
        window_got_ = 0;
      }
    }
  }
  if (!data_) {
    data_ = std::make_unique_for_overwrite<char[]>(SMALL_SIZE);
    size_ = SMALL_SIZE;
  } else if (last_full_ && !large_ && budget_.try_take()) {
    data_ = std::make_unique_for_overwrite<char[]>(LARGE_SIZE);
    size_ = LARGE_SIZE;
    large_ = true;
    window_end_ = std::chrono::steady_clock::now() + GRANT_WINDOW;
    window_got_ = 0;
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
