#include "server/transfer_events.h"

#include <stdexcept>

namespace tolvane {

TransferState::TransferState(std::size_t max_pending_events)
    : max_pending_events_(max_pending_events) {
  if (max_pending_events == 0) throw std::invalid_argument("max_pending_events must be >= 1");
}

void TransferState::register_share(std::string token, std::string path, std::string name) {
  std::lock_guard lock(mutex_);
  if (share_index_.contains(token)) return;
  share_index_.emplace(token, shares_.size());
  shares_.emplace_back(std::move(token), ShareEntry{std::move(path), std::move(name)});
}

std::optional<ShareEntry> TransferState::find_share(std::string_view token) const {
  std::lock_guard lock(mutex_);
  auto it = share_index_.find(std::string(token));
  if (it == share_index_.end()) return std::nullopt;
  return shares_[it->second].second;
}

std::vector<std::pair<std::string, ShareEntry>> TransferState::list_shares() const {
  std::lock_guard lock(mutex_);
  return shares_;
}

void TransferState::put_transfer_event(TransferEvent event) {
  std::lock_guard lock(mutex_);
  if (events_.size() >= max_pending_events_) {
    events_.pop_front();
    ++dropped_events_;
    ++dropped_since_batch_;
  }
  events_.push_back(std::move(event));
}

std::optional<TransferEvent> TransferState::take_transfer_event() {
  std::lock_guard lock(mutex_);
  if (events_.empty()) return std::nullopt;
  TransferEvent event = std::move(events_.front());
  events_.pop_front();
  return event;
}

TransferState::EventBatch TransferState::take_transfer_events(std::size_t max) {
  std::deque<TransferEvent> pending;
  EventBatch batch;
  {
    std::lock_guard lock(mutex_);
    pending.swap(events_);
    batch.not_shown = dropped_since_batch_;
    dropped_since_batch_ = 0;
  }
  std::size_t skip = pending.size() > max ? pending.size() - max : 0;
  batch.not_shown += skip;
  batch.events.reserve(pending.size() - skip);
  for (std::size_t i = skip; i < pending.size(); ++i) batch.events.push_back(std::move(pending[i]));
  return batch;
}

std::uint64_t TransferState::dropped_events() const {
  std::lock_guard lock(mutex_);
  return dropped_events_;
}

}  // namespace tolvane
