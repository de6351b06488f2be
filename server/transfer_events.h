#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace tolvane {

// A file the desktop user shares with phones.
struct ShareEntry {
  std::string path;  // full path of the desktop file
  std::string name;  // display name and download name: the last component of path
};

// Which way a file went.
enum class TransferDirection {
  Upload,    // mobile\u2192desktop: a phone's file saved in the received folder
  Download,  // desktop\u2192mobile: a shared file sent to a phone
};

// A finished upload or a begun download, for the window's transfer log. The window makes the
// texts it shows from it.
struct TransferEvent {
  TransferDirection direction = TransferDirection::Upload;
  std::string name;        // saved name (upload) or the share's name (download)
  std::uint64_t size = 0;  // the file's size, bytes
  std::string path;        // full native path of the file
};

// The state the GUI thread and the HTTP workers share: the share registry (in insertion order)
// and the pending transfer events (oldest first). Every operation takes the one mutex for a
// few in-memory steps only and copies in and out; all may be called from any thread.
class TransferState {
 public:
  static constexpr std::size_t DEFAULT_MAX_PENDING_EVENTS = 10000;

  // max_pending_events >= 1 bounds the event queue; throws std::invalid_argument on 0.
  explicit TransferState(std::size_t max_pending_events = DEFAULT_MAX_PENDING_EVENTS);

  // Adds an entry at the end of the registry. Tokens are fresh UUIDs; a repeated token
  // replaces nothing and is ignored.
  void register_share(std::string token, std::string path, std::string name);

  // The entry registered under exactly this token (case and every byte count), if any.
  std::optional<ShareEntry> find_share(std::string_view token) const;

  // A copy of every (token, entry) pair in registration order.
  std::vector<std::pair<std::string, ShareEntry>> list_shares() const;

  // Appends an event. When max_pending_events are already waiting, the oldest is dropped
  // and counted, so a flood cannot grow memory without bound.
  void put_transfer_event(TransferEvent event);

  // Removes and returns the oldest pending event, or nothing when none waits.
  std::optional<TransferEvent> take_transfer_event();

  // What take_transfer_events hands out: the newest pending events, oldest first, and how
  // many events were left out (older pending ones, and those dropped since the last batch).
  struct EventBatch {
    std::vector<TransferEvent> events;
    std::uint64_t not_shown = 0;
  };

  // Removes every pending event and returns at most `max` of them, the newest. The lock is
  // held only to swap the queue out, so a flood of events costs the caller no more than
  // `max` events' work beyond freeing the rest.
  EventBatch take_transfer_events(std::size_t max);

  // How many events were dropped because the queue was full.
  std::uint64_t dropped_events() const;

 private:
  const std::size_t max_pending_events_;
  mutable std::mutex mutex_;
  std::vector<std::pair<std::string, ShareEntry>> shares_;  // guarded by mutex_
  std::unordered_map<std::string, std::size_t> share_index_;  // guarded by mutex_
  std::deque<TransferEvent> events_;  // guarded by mutex_
  std::uint64_t dropped_events_ = 0;  // guarded by mutex_
  std::uint64_t dropped_since_batch_ = 0;  // guarded by mutex_
};

}  // namespace tolvane
