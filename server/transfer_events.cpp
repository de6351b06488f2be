/*
 * Buffers events between the threads that put them and the one that takes them, dropping the
 * oldest when full and keeping count of what is lost.
 */
#include "server/transfer_events.h"

#include <stdexcept>
#include <utility>

#include "core/mutex_lock.h"

namespace tolvane {

TransferEvents::TransferEvents(std::size_t capacity) : capacity_(capacity) {
  if (capacity == 0) throw std::invalid_argument("the event queue needs a capacity of at least 1");
}

void TransferEvents::put(TransferEvent event) {
  MutexLock lock(mutex_);
  if (events_.size() >= capacity_) {
    events_.pop_front();
    ++dropped_since_batch_;
  }
  events_.push_back(std::move(event));
}

TransferEvents::Batch TransferEvents::take_batch(std::size_t max) {
  std::deque<TransferEvent> pending;
  Batch batch;
  {
    MutexLock lock(mutex_);
    pending.swap(events_);
    batch.not_shown = dropped_since_batch_;
    dropped_since_batch_ = 0;
  }
  // Leaves out the oldest: 50 pending with a max of 20 skips 30, and 5 dropped earlier make
  // not_shown 35.
  const std::size_t skip = pending.size() > max ? pending.size() - max : 0;
  batch.not_shown += skip;
  batch.events.reserve(pending.size() - skip);
  for (std::size_t i = skip; i < pending.size(); ++i) batch.events.push_back(std::move(pending[i]));
  return batch;
}

}  // namespace tolvane
