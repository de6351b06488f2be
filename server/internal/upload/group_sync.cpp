#include "server/internal/upload/group_sync.h"

#include <system_error>

#include "core/mutex_lock.h"

namespace tolvane::detail {

void GroupSync::sync() {
  MutexLock lock(mutex_);
  if (!next_) next_ = std::make_shared<Round>();
  const std::shared_ptr<Round> mine = next_;
  while (!mine->done) {
    if (flushing_) {
      ended_.wait(lock);
      continue;
    }
    // Lead a flush for everyone who asked so far; whoever asks from now on waits for the next.
    const std::shared_ptr<Round> round = std::move(next_);
    next_.reset();
    flushing_ = true;
    lock.unlock();
    const int error = flush_();
    lock.lock();
    flushing_ = false;
    ++flushes_;
    round->done = true;
    round->error = error;
    ended_.notify_all();
  }
  if (mine->error != 0) throw std::system_error(mine->error, std::system_category(), "sync");
}

std::uint64_t GroupSync::flushes() const {
  MutexLock lock(mutex_);
  return flushes_;
}

}  // namespace tolvane::detail
