#pragma once

#include "core/thread_annotations.h"

#include <mutex>

namespace tolvane {

// std::mutex as a capability the compiler tracks: members marked GUARDED_BY(m) may be touched
// only while m is held. Taken through MutexLock; lock() and unlock() are for that lock alone.
class CAPABILITY("mutex") Mutex {
 public:
  Mutex() = default;
  Mutex(const Mutex&) = delete;
  Mutex& operator=(const Mutex&) = delete;

  void lock() ACQUIRE() { mutex_.lock(); }
  void unlock() RELEASE() { mutex_.unlock(); }

 private:
  friend class MutexLock;
  std::mutex mutex_;
};

}  // namespace tolvane
