#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>

namespace tolvane::detail {

// Where a connection is, as the listener sees it when it must choose one to close.
enum class ConnectionPhase : std::uint8_t {
  Parked,   // idle between requests (or before the first): in the listener's poll set, no thread
  Waiting,  // idle after an answer, its thread waiting a moment for the next request
  Header,   // a thread reads a request's header
  Body,     // a thread reads a request's body
  Answer,   // a thread answers (a download, say)
};

// One open connection, shared by its thread and the listener. The thread moves the phase and
// counts the bytes it reads; the listener reads both, under the admission lock, to measure
// how much progress the connection makes.
class ConnectionSlot {
 public:
  using Clock = std::chrono::steady_clock;

  ConnectionSlot(int fd, std::uint32_t peer) : fd_(fd), peer_(peer) {}
  ConnectionSlot(const ConnectionSlot&) = delete;
  ConnectionSlot& operator=(const ConnectionSlot&) = delete;

  int fd() const { return fd_; }
  std::uint32_t peer() const { return peer_; }  // host byte order

  // Begins a phase now; its progress is counted from here.
  void enter(ConnectionPhase phase) {
    phase_start_bytes_.store(read_bytes_.load(std::memory_order_relaxed),
                             std::memory_order_relaxed);
    phase_start_.store(Clock::now().time_since_epoch().count(), std::memory_order_relaxed);
    phase_.store(phase, std::memory_order_release);
  }
  ConnectionPhase phase() const { return phase_.load(std::memory_order_acquire); }
  // When the phase began.
  Clock::time_point phase_start() const {
    return Clock::time_point(Clock::duration(phase_start_.load(std::memory_order_relaxed)));
  }
  // Bytes read in this phase so far.
  std::uint64_t phase_bytes() const {
    return read_bytes_.load(std::memory_order_relaxed) -
           phase_start_bytes_.load(std::memory_order_relaxed);
  }
  // The counter the connection's stream adds every byte it reads to.
  std::atomic<std::uint64_t>& read_bytes() { return read_bytes_; }

  // Set once the listener closed this connection to make room for another.
  bool displaced() const { return displaced_.load(std::memory_order_acquire); }
  void mark_displaced() { displaced_.store(true, std::memory_order_release); }

 private:
  const int fd_;
  const std::uint32_t peer_;
  std::atomic<ConnectionPhase> phase_{ConnectionPhase::Parked};
  std::atomic<Clock::rep> phase_start_{Clock::now().time_since_epoch().count()};
  std::atomic<std::uint64_t> read_bytes_{0};
  std::atomic<std::uint64_t> phase_start_bytes_{0};
  std::atomic<bool> displaced_{false};
};

}  // namespace tolvane::detail
