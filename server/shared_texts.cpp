/*
 * Keeps a bounded queue of texts, appended at the back by add() and dropped from the front when
 * full, with one mutex over the queue and the id counter.
 */
#include "server/shared_texts.h"

#include <algorithm>
#include <utility>

#include "core/constants.h"
#include "core/mutex_lock.h"
#include "server/internal/text/utf8.h"

namespace tolvane {

SharedTexts::Added SharedTexts::add(std::string text) {
  // Checked before the lock: the UTF-8 walk over 64 KiB is the one step that is not a few.
  if (text.empty()) return {std::nullopt, Refusal::Empty};
  if (text.size() > MAX_TEXT_BYTES) return {std::nullopt, Refusal::TooLarge};
  if (!detail::is_valid_utf8(text)) return {std::nullopt, Refusal::NotUtf8};
  const auto now = std::chrono::system_clock::now();
  MutexLock lock(mutex_);
  // The counter is not reset by remove() or clear(), so an id is not handed out again for a later
  // text.
  std::string id = std::to_string(++last_id_);
  if (texts_.size() >= MAX_TEXTS_KEPT) texts_.pop_front();
  texts_.push_back({id, std::move(text), now});
  // The stored text got its own copy of id above, so this one can be moved out.
  return {std::move(id), Refusal::None};
}

bool SharedTexts::remove(std::string_view id) {
  MutexLock lock(mutex_);
  auto it = std::find_if(texts_.begin(), texts_.end(),
                         [id](const SharedText& shared) { return shared.id == id; });
  if (it == texts_.end()) return false;
  texts_.erase(it);
  return true;
}

void SharedTexts::clear() {
  MutexLock lock(mutex_);
  texts_.clear();
}

std::vector<SharedText> SharedTexts::list() const {
  MutexLock lock(mutex_);
  // Walks the queue backwards while copying, which turns oldest first into newest first.
  return {texts_.rbegin(), texts_.rend()};
}

}  // namespace tolvane
