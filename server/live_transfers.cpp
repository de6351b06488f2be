/*
 * Keeps a shared entry for each running transfer: begin() lists it and returns a Handle, whose
 * reset() takes it out through end(). The mutex guards the list and the next id, while the done
 * count is atomic and moves without it. A Handle holds a bare pointer to its table, so the table
 * must outlive it.
 */
#include "server/live_transfers.h"

#include <algorithm>
#include <utility>

#include "core/mutex_lock.h"

namespace tolvane {

LiveTransfers::Handle::Handle(Handle&& other) noexcept
    : table_(std::exchange(other.table_, nullptr)), entry_(std::move(other.entry_)) {}

LiveTransfers::Handle& LiveTransfers::Handle::operator=(Handle&& other) noexcept {
  if (this != &other) {
    // Ends the transfer held so far; overwriting entry_ alone would leave that one listed with no
    // handle to remove it.
    reset();
    table_ = std::exchange(other.table_, nullptr);
    entry_ = std::move(other.entry_);
  }
  return *this;
}

void LiveTransfers::Handle::reset() {
  if (entry_) table_->end(entry_.get());
  entry_.reset();
  table_ = nullptr;
}

LiveTransfers::Handle LiveTransfers::begin(TransferDirection direction, std::string name,
                                           std::uint64_t total, std::uint64_t done) {
  auto entry = std::make_shared<Entry>();
  entry->fixed.direction = direction;
  entry->fixed.name = std::move(name);
  entry->fixed.total = total;
  entry->fixed.first_done = done;
  entry->fixed.started = std::chrono::steady_clock::now();
  entry->done.store(done, std::memory_order_relaxed);
  {
    MutexLock lock(mutex_);
    // Numbered and appended under one lock, so list order is also id order.
    entry->fixed.id = next_id_++;
    entries_.push_back(entry);
  }
  return Handle(this, std::move(entry));
}

void LiveTransfers::end(const Entry* entry) {
  MutexLock lock(mutex_);
  const auto it = std::find_if(entries_.begin(), entries_.end(),
                               [entry](const auto& e) { return e.get() == entry; });
  if (it != entries_.end()) entries_.erase(it);
}

std::vector<LiveTransfer> LiveTransfers::snapshot() const {
  std::vector<LiveTransfer> out;
  MutexLock lock(mutex_);
  out.reserve(entries_.size());
  for (const auto& entry : entries_) {
    LiveTransfer t = entry->fixed;
    // Caps what readers see: 120 counted of 100 shows as 100.
    t.done = std::min(entry->done.load(std::memory_order_relaxed), t.total);
    out.push_back(std::move(t));
  }
  return out;
}

}  // namespace tolvane
