/*
 * Holds the shares in a vector that keeps their order, with index_ mapping each token to its
 * position and thumbnails in a map of their own. Public calls take the mutex, and the private
 * helpers count on it being held. Positions in index_ must match the vector whenever the lock is
 * released, so whatever removes entries also rebuilds or clears the index.
 */
#include "server/share_registry.h"

#include "core/mutex_lock.h"

namespace tolvane {

void ShareRegistry::add(std::string token, std::string path, std::string name, bool folder) {
  MutexLock lock(mutex_);
  // Nothing removes tokens from withdrawn_, so a withdrawn one stays barred for the registry's
  // life.
  if (index_.contains(token) || withdrawn_.contains(token)) return;
  // Goes before the append: the size is still the new entry's position, and token has not been
  // moved from yet.
  index_.emplace(token, shares_.size());
  shares_.emplace_back(std::move(token), ShareEntry{std::move(path), std::move(name), 0, folder});
}

std::optional<ShareEntry> ShareRegistry::find(std::string_view token) const {
  MutexLock lock(mutex_);
  auto it = index_.find(std::string(token));
  if (it == index_.end()) return std::nullopt;
  return shares_[it->second].second;
}

bool ShareRegistry::contains(std::string_view token) const {
  MutexLock lock(mutex_);
  return index_.contains(std::string(token));
}

std::vector<std::pair<std::string, ShareEntry>> ShareRegistry::list() const {
  MutexLock lock(mutex_);
  return shares_;
}

std::size_t ShareRegistry::size() const {
  MutexLock lock(mutex_);
  return shares_.size();
}

void ShareRegistry::count_fetch(std::string_view token) {
  MutexLock lock(mutex_);
  auto it = index_.find(std::string(token));
  if (it != index_.end()) ++shares_[it->second].second.fetches;
}

std::optional<ShareEntry> ShareRegistry::withdraw(std::string_view token) {
  MutexLock lock(mutex_);
  auto it = index_.find(std::string(token));
  if (it == index_.end()) return std::nullopt;
  const std::size_t at = it->second;
  ShareEntry entry = std::move(shares_[at].second);
  // Needs the token, so it runs before the next line moves it away.
  drop_thumbnail(shares_[at].first);
  withdrawn_.insert(std::move(shares_[at].first));
  shares_.erase(shares_.begin() + static_cast<std::ptrdiff_t>(at));
  // The erase shifted later entries down: withdrawing position 1 of three puts the entry from 2 at
  // 1.
  reindex();
  return entry;
}

std::vector<std::pair<std::string, ShareEntry>> ShareRegistry::withdraw_all() {
  MutexLock lock(mutex_);
  std::vector<std::pair<std::string, ShareEntry>> out;
  out.swap(shares_);
  index_.clear();
  for (const auto& [token, entry] : out) withdrawn_.insert(token);
  thumbnails_.clear();
  thumbnail_bytes_ = 0;
  return out;
}

bool ShareRegistry::set_thumbnail(std::string_view token, std::string jpeg) {
  MutexLock lock(mutex_);
  auto it = index_.find(std::string(token));
  if (it == index_.end()) return false;
  // The old picture's bytes come off first, so a replacement is not charged twice: with 23 MiB
  // held, 2 of them the old one, a new 3 MiB makes exactly 24 and fits. If it does not fit, the
  // old picture is gone too, hence the flag cleared below.
  drop_thumbnail(it->first);
  if (thumbnail_bytes_ + jpeg.size() > THUMBNAIL_BUDGET) {
    shares_[it->second].second.thumbnail = false;
    return false;
  }
  thumbnail_bytes_ += jpeg.size();
  thumbnails_[it->first] = std::make_shared<const std::string>(std::move(jpeg));
  shares_[it->second].second.thumbnail = true;
  return true;
}

std::shared_ptr<const std::string> ShareRegistry::thumbnail(std::string_view token) const {
  MutexLock lock(mutex_);
  auto it = thumbnails_.find(std::string(token));
  // The caller shares ownership, so the bytes stay valid even if the entry is withdrawn meanwhile.
  return it == thumbnails_.end() ? nullptr : it->second;
}

void ShareRegistry::drop_thumbnail(const std::string& token) {
  auto it = thumbnails_.find(token);
  if (it == thumbnails_.end()) return;
  thumbnail_bytes_ -= it->second->size();
  thumbnails_.erase(it);
}

void ShareRegistry::reindex() {
  index_.clear();
  for (std::size_t i = 0; i < shares_.size(); ++i) index_.emplace(shares_[i].first, i);
}

}  // namespace tolvane
