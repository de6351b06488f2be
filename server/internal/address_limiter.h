#pragma once

#include <cstdint>
#include <mutex>
#include <unordered_map>

namespace tolvane::detail {

// Counts the open connections of each client address, so that one client cannot hold every
// place of the server's connection cap. Any thread.
class AddressLimiter {
 public:
  // per_address >= 1: the connections one IPv4 address may hold at once.
  explicit AddressLimiter(int per_address);

  // Takes a place for `address` (host byte order); false when it holds all of its places.
  bool try_acquire(std::uint32_t address);
  // Gives back a place taken by try_acquire.
  void release(std::uint32_t address);

 private:
  const int per_address_;
  std::mutex mutex_;
  std::unordered_map<std::uint32_t, int> open_;  // guarded by mutex_; no zero counts kept
};

}  // namespace tolvane::detail
