#include "server/internal/body_buffer.h"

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

char* BodyBuffer::data() {
  if (!data_) {
    data_ = std::make_unique_for_overwrite<char[]>(SMALL_SIZE);
    size_ = SMALL_SIZE;
  } else if (last_full_ && !large_ && budget_.try_take()) {
    data_ = std::make_unique_for_overwrite<char[]>(LARGE_SIZE);
    size_ = LARGE_SIZE;
    large_ = true;
  }
  last_full_ = false;
  return data_.get();
}

}  // namespace tolvane::detail
