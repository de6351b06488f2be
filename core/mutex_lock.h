#pragma once

#include <mutex>

#include "core/mutex.h"
#include "core/thread_annotations.h"

namespace tolvane {

// Holds a Mutex for its scope, as std::unique_lock does: it may be let go and taken again
// within the scope, and a ConditionVariable waits on it.
class SCOPED_CAPABILITY MutexLock {
 public:
  explicit MutexLock(Mutex& mutex) ACQUIRE(mutex) : lock_(mutex.mutex_) {}
  ~MutexLock() RELEASE() = default;
  MutexLock(const MutexLock&) = delete;
  MutexLock& operator=(const MutexLock&) = delete;

  void lock() ACQUIRE() { lock_.lock(); }
  void unlock() RELEASE() { lock_.unlock(); }

 private:
  friend class ConditionVariable;
  std::unique_lock<std::mutex> lock_;
};

}  // namespace tolvane
