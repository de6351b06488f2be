#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "core/mutex.h"
#include "server/live_transfers.h"
#include "server/received_texts.h"
#include "server/transfer_direction.h"

namespace tolvane {

// A finished upload, a begun download or what an archive left out, for the window's transfer
// log. The window makes the
// texts it shows from it.
struct TransferEvent {
  TransferDirection direction = TransferDirection::Upload;
  std::string name;        // saved name (upload) or the share's name (download)
  std::uint64_t size = 0;  // the file's size, bytes
  std::string path;        // full native path of the file
  std::string reason{};    // LeftOut only: why, in words ("cannot be read")
};

// The events the connections put and the window takes in batches, oldest first. The queue is
// bounded: when it is full the oldest event makes room and is counted as not shown, so a flood
// cannot grow memory without bound. Every call takes the queue's own mutex for a few in-memory
// steps only, so any thread may call either. Beside the queue, the table of the transfers in
// flight (live()).
class TransferEvents {
 public:
  static constexpr std::size_t DEFAULT_CAPACITY = 10000;

  // capacity >= 1 bounds the queue; throws std::invalid_argument on 0.
  explicit TransferEvents(std::size_t capacity = DEFAULT_CAPACITY);

  // Appends an event, dropping the oldest one when capacity events already wait.
  void put(TransferEvent event);

  // What take_batch hands out: the newest pending events, oldest first, and how many events
  // were left out (older pending ones, and those dropped since the last batch).
  struct Batch {
    std::vector<TransferEvent> events;
    std::uint64_t not_shown = 0;
  };

  // Removes every pending event and returns at most `max` of them, the newest. The lock is
  // held only to swap the queue out, so a flood of events costs the caller no more than
  // `max` events' work beyond freeing the rest.
  Batch take_batch(std::size_t max);

  // The texts phones sent, which the window takes at the same poll: a queue of their own.
  ReceivedTexts& texts() { return texts_; }
  // The transfers in flight; it has its own lock.
  LiveTransfers& live() { return live_; }
  const LiveTransfers& live() const { return live_; }

 private:
  const std::size_t capacity_;
  Mutex mutex_;
  std::deque<TransferEvent> events_ GUARDED_BY(mutex_);
  std::uint64_t dropped_since_batch_ GUARDED_BY(mutex_) = 0;
  ReceivedTexts texts_;  // locks itself
  LiveTransfers live_;
};

}  // namespace tolvane
