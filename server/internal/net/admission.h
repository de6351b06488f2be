#pragma once

#include <poll.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/condition_variable.h"
#include "core/mutex.h"
#include "server/internal/net/connection_slot.h"

namespace tolvane::detail {

// Who may hold the server's connections. One address holds at most its per-address share.
// At the global cap a newcomer from an address holding at least two fewer connections than
// the busiest address takes the place of the connection there that makes the least progress:
// an idle one first (the longest idle), then the slowest header or body, or an answer whose
// client stopped reading. A body that moves at PROTECTED_RATE or more, and an answer going
// out, are never displaced. Only when no address
// holds two more than the newcomer's is it refused. So many addresses together cannot lock a
// new phone out, and a crowd of them ends up with equal shares.
//
// Owns the connections' sockets and closes them. The listener admits and parks; each
// connection's thread parks or closes its own. Any thread.
class Admission {
 public:
  using Clock = ConnectionSlot::Clock;
  static constexpr std::uint64_t PROTECTED_RATE = 64 * 1024;  // bytes a second

  // per_address >= 1.
  explicit Admission(int per_address);
  Admission(const Admission&) = delete;
  Admission& operator=(const Admission&) = delete;

  struct Decision {
    ConnectionSlot* slot = nullptr;  // the new connection, parked; null when refused
    std::string_view refusal;        // why it was refused
  };
  // A new connection `fd` from `peer` (host byte order), given a place or refused (then the
  // caller still owns fd) while `cap` places exist in all.
  Decision admit(int fd, std::uint32_t peer, int cap);

  // A parked connection gets a thread: its phase becomes Header.
  void activate(ConnectionSlot* slot);
  // The connection's thread is done with it for now: it goes back to the poll set. False
  // when it must close instead (it was displaced, or the listener has stopped parking).
  bool park(ConnectionSlot* slot);
  // Closes the connection and frees its place.
  void close(ConnectionSlot* slot);

  // The listener's poll entries for every parked connection, with the slots in the same
  // order, and the earliest time one of them has idled for `idle`.
  void parked(std::vector<pollfd>& fds, std::vector<ConnectionSlot*>& slots,
              std::chrono::milliseconds idle, Clock::time_point& earliest_expiry) const;
  // Closes every parked connection; from now on park() refuses.
  void stop_parking();

  // Shuts every open socket down, so that the threads that serve them end.
  void shut_down_all();
  // Waits until no connection is open; false when `timeout` passed first.
  bool wait_all_closed(std::chrono::milliseconds timeout);

  int open() const;  // every connection not yet closed, displaced ones included
  int live() const;  // the connections that count against the caps

 private:
  // The connection of the busiest address that made the least progress; nullptr when none
  // may be displaced.
  ConnectionSlot* least_progress(int busiest) const REQUIRES(mutex_);
  void release_place(const ConnectionSlot& slot) REQUIRES(mutex_);
  void erase(ConnectionSlot* slot) REQUIRES(mutex_);

  const int per_address_;
  mutable Mutex mutex_;
  ConditionVariable all_closed_;
  std::unordered_map<ConnectionSlot*, std::unique_ptr<ConnectionSlot>> slots_ GUARDED_BY(mutex_);
  std::unordered_map<std::uint32_t, int> per_peer_
      GUARDED_BY(mutex_);  // live places; no zeros kept
  int live_ GUARDED_BY(mutex_) = 0;
  bool parking_ GUARDED_BY(mutex_) = true;
};

}  // namespace tolvane::detail
