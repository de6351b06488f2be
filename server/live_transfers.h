#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/mutex.h"
#include "server/transfer_direction.h"

namespace tolvane {

// What the window shows of one transfer in flight.
struct LiveTransfer {
  std::uint64_t id = 0;  // unique for the life of the table, so a reader can follow one
  TransferDirection direction = TransferDirection::Upload;
  std::string name;         // the file's name as the phone sent it (upload) or the share's
  std::uint64_t done = 0;   // bytes of the file held (upload) or sent (download), from its start
  std::uint64_t total = 0;  // the whole file's bytes; for an upload of unknown size, its body's
  std::uint64_t first_done = 0;  // done when it entered the table (held or skipped bytes)
  std::chrono::steady_clock::time_point started;
};

// The transfers in flight. A connection thread enters its transfer once (begin) and reports
// progress through its handle with one relaxed atomic add per piece, no lock; the window
// reads a snapshot at its poll. Entering and leaving take the table's mutex for a few steps,
// so any thread may call everything here.
class LiveTransfers {
 private:
  struct Entry {
    LiveTransfer fixed;  // all but done, which lives in the atomic below
    std::atomic<std::uint64_t> done{0};
  };

 public:
  // A transfer's place in the table; moving keeps it, destroying (or reset()) takes it out.
  // An empty handle (default-made) reports nowhere.
  class Handle {
   public:
    Handle() = default;
    Handle(Handle&& other) noexcept;
    Handle& operator=(Handle&& other) noexcept;
    ~Handle() { reset(); }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;

    // Adds bytes to the transfer's done count. Wait-free.
    void add(std::uint64_t bytes) noexcept {
      if (entry_) entry_->done.fetch_add(bytes, std::memory_order_relaxed);
    }
    // The done count itself, for a lower layer that adds to it as bytes move (sendfile);
    // nullptr for an empty handle.
    std::atomic<std::uint64_t>* counter() noexcept { return entry_ ? &entry_->done : nullptr; }
    // Takes the transfer out of the table.
    void reset();

   private:
    friend class LiveTransfers;
    Handle(LiveTransfers* table, std::shared_ptr<Entry> entry)
        : table_(table), entry_(std::move(entry)) {}
    LiveTransfers* table_ = nullptr;
    std::shared_ptr<Entry> entry_;
  };

  // Enters a transfer of `total` bytes of which `done` are already there (a resumed upload's
  // held bytes, a ranged download's offset).
  Handle begin(TransferDirection direction, std::string name, std::uint64_t total,
               std::uint64_t done = 0);

  // The transfers in flight, oldest first, each with its done count as it is now.
  std::vector<LiveTransfer> snapshot() const;

 private:
  void end(const Entry* entry);

  mutable Mutex mutex_;
  std::vector<std::shared_ptr<Entry>> entries_ GUARDED_BY(mutex_);  // oldest first
  std::uint64_t next_id_ GUARDED_BY(mutex_) = 1;
};

}  // namespace tolvane
