#pragma once

#include <atomic>

namespace tolvane::detail {

// How many large-buffer grants (large_buffer_grant.h) may be held at once, server-wide. Any
// thread.
class LargeBufferBudget {
 public:
  explicit LargeBufferBudget(int grants) : free_(grants) {}
  bool try_take() {
    int free = free_.load();
    while (free > 0)
      if (free_.compare_exchange_weak(free, free - 1)) return true;
    return false;
  }
  void give_back() { free_.fetch_add(1); }

 private:
  std::atomic<int> free_;
};

}  // namespace tolvane::detail
