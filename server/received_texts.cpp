/*
 * Queues texts up to a bound and counts the ones pushed out; take() only swaps the queue out under
 * the lock and moves the strings afterwards.
 */
#include "server/received_texts.h"

#include <utility>

#include "core/constants.h"
#include "core/mutex_lock.h"

namespace tolvane {

void ReceivedTexts::put(std::string text) {
  MutexLock lock(mutex_);
  if (texts_.size() >= MAX_TEXTS_KEPT) {
    texts_.pop_front();
    ++dropped_;
  }
  texts_.push_back(std::move(text));
}

ReceivedTexts::Batch ReceivedTexts::take() {
  std::deque<std::string> waiting;
  Batch batch;
  {
    MutexLock lock(mutex_);
    waiting.swap(texts_);
    batch.dropped = dropped_;
    // Cleared in the same locked step as the swap, so each drop is reported in one batch only.
    dropped_ = 0;
  }
  batch.texts.assign(std::make_move_iterator(waiting.begin()),
                     std::make_move_iterator(waiting.end()));
  return batch;
}

}  // namespace tolvane
