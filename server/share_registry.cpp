/*
 * Keeps entries in a vector for order and maps each token to its position; positions stay valid
 * because nothing is erased.
 */
#include "server/share_registry.h"

namespace tolvane {

void ShareRegistry::add(std::string token, std::string path, std::string name) {
  std::lock_guard lock(mutex_);
  if (index_.contains(token)) return;
  // Comes before the append, while size() is the new position and token is still intact.
  index_.emplace(token, shares_.size());
  shares_.emplace_back(std::move(token), ShareEntry{std::move(path), std::move(name)});
}

std::optional<ShareEntry> ShareRegistry::find(std::string_view token) const {
  std::lock_guard lock(mutex_);
  auto it = index_.find(std::string(token));
  if (it == index_.end()) return std::nullopt;
  return shares_[it->second].second;
}

std::vector<std::pair<std::string, ShareEntry>> ShareRegistry::list() const {
  std::lock_guard lock(mutex_);
  return shares_;
}

}  // namespace tolvane
