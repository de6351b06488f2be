#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "core/condition_variable.h"
#include "core/mutex.h"

namespace tolvane::detail {

// One flush shared by the callers that ask for it together (group commit). A caller is
// answered only by a flush that began after it asked, so whatever it changed before asking is
// covered; callers that ask while a flush runs wait for the next one and share it, so uploads
// finishing together pay for one folder fsync instead of one each. Any thread.
class GroupSync {
 public:
  // `flush` makes the changes durable and returns 0, or an errno value; it runs on a
  // caller's thread, one at a time.
  explicit GroupSync(std::function<int()> flush) : flush_(std::move(flush)) {}
  GroupSync(const GroupSync&) = delete;
  GroupSync& operator=(const GroupSync&) = delete;

  // Returns once a flush that began after this call has ended well; throws std::system_error
  // with its error when it failed.
  void sync();

  // Flushes run so far.
  std::uint64_t flushes() const;

 private:
  // Read and written under mutex_ too, though through copies of next_ the analysis cannot follow.
  struct Round {
    bool done = false;
    int error = 0;
  };

  const std::function<int()> flush_;
  mutable Mutex mutex_;
  ConditionVariable ended_;
  std::shared_ptr<Round> next_ GUARDED_BY(mutex_);  // the callers the next flush will answer
  bool flushing_ GUARDED_BY(mutex_) = false;
  std::uint64_t flushes_ GUARDED_BY(mutex_) = 0;
};

}  // namespace tolvane::detail
