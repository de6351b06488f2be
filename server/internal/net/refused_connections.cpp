/*
 * Sends a fixed 503, shuts the sending side and queues the socket until the client closes, it
 * fails or its hold time runs out. Each round of the poll loop calls add_poll_entries, polls, then
 * calls handle with the index of the first entry added. Entries match held_ by position, so
 * removing a socket between the two calls would pair the others with the wrong results.
 */
#include "server/internal/net/refused_connections.h"

#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <string_view>

namespace tolvane::detail {

namespace {

constexpr std::string_view REFUSAL =
    "HTTP/1.1 503 Service Unavailable\r\n"
    "Retry-After: 5\r\n"
    "Content-Type: text/plain; charset=utf-8\r\n"
    "X-Content-Type-Options: nosniff\r\n"
    "Content-Length: 19\r\n"
    "Connection: close\r\n"
    "\r\n"
    "Service Unavailable";

// Reads and drops what has arrived; false once the client has closed or failed.
bool drain(int fd) {
  char sink[4096];
  // At most 16 reads of 4096 bytes, 64 KiB in all, so a client that keeps sending cannot hold the
  // thread here.
  for (int i = 0; i < 16; ++i) {
    ssize_t n = ::recv(fd, sink, sizeof sink, MSG_DONTWAIT);
    if (n == 0) return false;
    if (n < 0) return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
  }
  return true;
}

}  // namespace

RefusedConnections::~RefusedConnections() {
  for (const Held& h : held_) ::close(h.fd);
}

void RefusedConnections::refuse(int fd) {
  // A fresh socket's send buffer always takes these few bytes at once.
  [[maybe_unused]] ssize_t n =
      ::send(fd, REFUSAL.data(), REFUSAL.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
  ::shutdown(fd, SHUT_WR);
  if (held_.size() >= MAX_HELD) {
    ::close(held_.front().fd);
    held_.erase(held_.begin());
  }
  // One hold time for all, appended at the back, keeps held_ sorted by expiry; poll_timeout_ms
  // relies on this when it looks only at the front.
  held_.push_back({fd, std::chrono::steady_clock::now() + HOLD_TIME});
}

void RefusedConnections::add_poll_entries(std::vector<pollfd>& fds) const {
  for (const Held& h : held_) fds.push_back({h.fd, POLLIN, 0});
}

void RefusedConnections::handle(const std::vector<pollfd>& fds, std::size_t first) {
  auto now = std::chrono::steady_clock::now();
  std::vector<Held> kept;
  kept.reserve(held_.size());
  for (std::size_t i = 0; i < held_.size(); ++i) {
    const Held& h = held_[i];
    short revents = first + i < fds.size() ? fds[first + i].revents : 0;
    bool open = now < h.until;
    if (open && revents != 0) open = (revents & (POLLERR | POLLNVAL)) == 0 && drain(h.fd);
    if (open)
      kept.push_back(h);
    else
      ::close(h.fd);
  }
  held_ = std::move(kept);
}

int RefusedConnections::poll_timeout_ms() const {
  if (held_.empty()) return -1;
  // Rounded up so poll does not wake just before the expiry: 0.4 ms left gives 1, an overdue
  // socket 0.
  auto left = std::chrono::ceil<std::chrono::milliseconds>(held_.front().until -
                                                           std::chrono::steady_clock::now());
  return static_cast<int>(std::clamp<long long>(left.count(), 0, HOLD_TIME.count()));
}

}  // namespace tolvane::detail
