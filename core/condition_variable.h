#pragma once

#include <chrono>
#include <condition_variable>
#include <utility>

#include "core/mutex_lock.h"

namespace tolvane {

// std::condition_variable over a MutexLock. A predicate that reads guarded members says so:
// [&]() REQUIRES(mutex_) { return ...; }, as the lock is held whenever it runs.
class ConditionVariable {
 public:
  void notify_one() noexcept { condition_.notify_one(); }
  void notify_all() noexcept { condition_.notify_all(); }

  void wait(MutexLock& lock) { condition_.wait(lock.lock_); }

  template <class Predicate>
  void wait(MutexLock& lock, Predicate stop_waiting) {
    condition_.wait(lock.lock_, std::move(stop_waiting));
  }

  template <class Rep, class Period, class Predicate>
  bool wait_for(MutexLock& lock, const std::chrono::duration<Rep, Period>& timeout,
                Predicate stop_waiting) {
    return condition_.wait_for(lock.lock_, timeout, std::move(stop_waiting));
  }

 private:
  std::condition_variable condition_;
};

}  // namespace tolvane
