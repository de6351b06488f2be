#include "server/internal/net/admission.h"

#include <linux/tcp.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <optional>
#include <stdexcept>

#include "core/mutex_lock.h"

namespace tolvane::detail {

namespace {

// True when the client has stopped taking the answer: its receive window is closed.
bool answer_stalled(int fd) {
  tcp_info info{};
  socklen_t len = sizeof info;
  if (::getsockopt(fd, IPPROTO_TCP, TCP_INFO, &info, &len) != 0) return false;
  if (len < offsetof(tcp_info, tcpi_snd_wnd) + sizeof info.tcpi_snd_wnd) return false;
  return info.tcpi_snd_wnd == 0;
}

// How far a connection has come, lower is less: an idle one (the longest idle lowest), then
// a header or body by the bytes a second of its phase, and an answer its client no longer
// takes as if nothing came. Nothing when it may not be displaced.
struct Progress {
  int rank;
  double value;
  bool operator<(const Progress& o) const {
    return rank != o.rank ? rank < o.rank : value < o.value;
  }
};

std::optional<Progress> progress_of(const ConnectionSlot& slot,
                                    ConnectionSlot::Clock::time_point now) {
  const double seconds = std::chrono::duration<double>(now - slot.phase_start()).count();
  switch (slot.phase()) {
    case ConnectionPhase::Parked:
    case ConnectionPhase::Waiting:
      return Progress{0, -seconds};
    case ConnectionPhase::Header:
    case ConnectionPhase::Body: {
      // A phase just begun is judged as if it had run a second, so one that read its first
      // bytes a moment ago does not look fast or slow by chance.
      const double rate = static_cast<double>(slot.phase_bytes()) / std::max(seconds, 1.0);
      if (slot.phase() == ConnectionPhase::Body &&
          rate >= static_cast<double>(Admission::PROTECTED_RATE))
        return std::nullopt;
      return Progress{1, rate};
    }
    case ConnectionPhase::Answer:
      if (answer_stalled(slot.fd())) return Progress{1, 0.0};
      break;
  }
  return std::nullopt;
}

}  // namespace

Admission::Admission(int per_address) : per_address_(per_address) {
  if (per_address < 1) throw std::invalid_argument("per_address must be >= 1");
}

Admission::Decision Admission::admit(int fd, std::uint32_t peer, int cap) {
  MutexLock lock(mutex_);
  auto mine_it = per_peer_.find(peer);
  const int mine = mine_it == per_peer_.end() ? 0 : mine_it->second;
  if (mine >= per_address_) return {nullptr, "too many connections from this address"};
  if (live_ >= cap) {
    int busiest = 0;
    for (const auto& [address, count] : per_peer_) busiest = std::max(busiest, count);
    ConnectionSlot* victim = mine + 2 <= busiest ? least_progress(busiest) : nullptr;
    if (!victim) return {nullptr, "too many connections"};
    victim->mark_displaced();
    release_place(*victim);
    if (victim->phase() == ConnectionPhase::Parked) {
      erase(victim);  // no thread: closed here
    } else {
      ::shutdown(victim->fd(), SHUT_RDWR);  // its thread sees the end and closes it
    }
  }
  auto slot = std::make_unique<ConnectionSlot>(fd, peer);
  ConnectionSlot* raw = slot.get();
  slots_.emplace(raw, std::move(slot));
  ++per_peer_[peer];
  ++live_;
  return {raw, {}};
}

ConnectionSlot* Admission::least_progress(int busiest) const {
  const auto now = Clock::now();
  ConnectionSlot* best = nullptr;
  Progress best_progress{};
  for (const auto& [raw, slot] : slots_) {
    if (slot->displaced()) continue;
    auto count = per_peer_.find(slot->peer());
    if (count == per_peer_.end() || count->second != busiest) continue;
    auto progress = progress_of(*slot, now);
    if (progress && (!best || *progress < best_progress)) {
      best = raw;
      best_progress = *progress;
    }
  }
  return best;
}

void Admission::activate(ConnectionSlot* slot) { slot->enter(ConnectionPhase::Header); }

bool Admission::park(ConnectionSlot* slot) {
  MutexLock lock(mutex_);
  if (!parking_ || slot->displaced()) return false;
  slot->enter(ConnectionPhase::Parked);
  return true;
}

void Admission::close(ConnectionSlot* slot) {
  MutexLock lock(mutex_);
  if (!slot->displaced()) release_place(*slot);
  erase(slot);
}

void Admission::release_place(const ConnectionSlot& slot) {
  auto it = per_peer_.find(slot.peer());
  if (it != per_peer_.end() && --it->second <= 0) per_peer_.erase(it);
  --live_;
}

void Admission::erase(ConnectionSlot* slot) {
  ::close(slot->fd());
  slots_.erase(slot);
  if (slots_.empty()) all_closed_.notify_all();
}

void Admission::parked(std::vector<pollfd>& fds, std::vector<ConnectionSlot*>& slots,
                       std::chrono::milliseconds idle, Clock::time_point& earliest_expiry) const {
  MutexLock lock(mutex_);
  for (const auto& [raw, slot] : slots_) {
    if (slot->phase() != ConnectionPhase::Parked) continue;
    fds.push_back({slot->fd(), POLLIN, 0});
    slots.push_back(raw);
    earliest_expiry = std::min(earliest_expiry, slot->phase_start() + idle);
  }
}

void Admission::stop_parking() {
  MutexLock lock(mutex_);
  parking_ = false;
  std::vector<ConnectionSlot*> idle;
  for (const auto& [raw, slot] : slots_)
    if (slot->phase() == ConnectionPhase::Parked) idle.push_back(raw);
  for (ConnectionSlot* slot : idle) {
    if (!slot->displaced()) release_place(*slot);
    erase(slot);
  }
}

void Admission::shut_down_all() {
  MutexLock lock(mutex_);
  for (const auto& [raw, slot] : slots_) ::shutdown(slot->fd(), SHUT_RDWR);
}

bool Admission::wait_all_closed(std::chrono::milliseconds timeout) {
  MutexLock lock(mutex_);
  return all_closed_.wait_for(lock, timeout, [&]() REQUIRES(mutex_) { return slots_.empty(); });
}

int Admission::open() const {
  MutexLock lock(mutex_);
  return static_cast<int>(slots_.size());
}

int Admission::live() const {
  MutexLock lock(mutex_);
  return live_;
}

}  // namespace tolvane::detail
