/*
 * Keeps a count of open connections for each address behind one mutex, raised on entry and lowered
 * on exit.
 */
#include "server/internal/address_limiter.h"

#include <stdexcept>

namespace tolvane::detail {

AddressLimiter::AddressLimiter(int per_address) : per_address_(per_address) {
  if (per_address < 1) throw std::invalid_argument("per_address must be >= 1");
}

bool AddressLimiter::try_acquire(std::uint32_t address) {
  std::lock_guard lock(mutex_);
  // A new address starts at zero and is raised at once, since the cap is at least 1.
  int& open = open_[address];
  if (open >= per_address_) return false;
  ++open;
  return true;
}

void AddressLimiter::release(std::uint32_t address) {
  std::lock_guard lock(mutex_);
  auto it = open_.find(address);
  if (it == open_.end()) return;
  if (--it->second <= 0) open_.erase(it);
}

}  // namespace tolvane::detail
