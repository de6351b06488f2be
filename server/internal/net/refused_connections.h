#pragma once

#include <poll.h>

#include <chrono>
#include <cstddef>
#include <vector>

namespace tolvane::detail {

// Connections turned away at a cap. Each is answered "503 Service Unavailable" with a
// Retry-After at once, without blocking, and then kept for a moment while whatever the client
// still sends is read and dropped: closing on unread bytes would send a reset that can destroy
// the answer before the client reads it. Holds at most MAX_HELD sockets; the listener thread
// owns it.
class RefusedConnections {
 public:
  static constexpr std::size_t MAX_HELD = 64;
  static constexpr auto HOLD_TIME = std::chrono::milliseconds(1000);

  RefusedConnections() = default;
  ~RefusedConnections();
  RefusedConnections(const RefusedConnections&) = delete;
  RefusedConnections& operator=(const RefusedConnections&) = delete;

  // Answers 503 on `fd` and takes it over; the oldest held one is closed when all are taken.
  void refuse(int fd);
  // Appends a poll entry for each held socket.
  void add_poll_entries(std::vector<pollfd>& fds) const;
  // Handles the results of the entries add_poll_entries appended from `first` on, and closes
  // those that ended or were held long enough.
  void handle(const std::vector<pollfd>& fds, std::size_t first);
  // How long the listener may sleep before handle() has work: -1 when none is held.
  int poll_timeout_ms() const;

 private:
  struct Held {
    int fd;
    std::chrono::steady_clock::time_point until;
  };
  std::vector<Held> held_;  // oldest first
};

}  // namespace tolvane::detail
