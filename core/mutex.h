#pragma once

#include <mutex>

#include "core/thread_annotations.h"

namespace tolvane {

// std::mutex as a capability the compiler tracks: members marked GUARDED_BY(m) may be touched
// only while m is held. It is taken only through MutexLock, whose scope the analysis follows.
class CAPABILITY("mutex") Mutex {
 public:
  Mutex() = default;
  Mutex(const Mutex&) = delete;
  Mutex& operator=(const Mutex&) = delete;

 private:
  friend class MutexLock;
  std::mutex mutex_;
};

}  // namespace tolvane
