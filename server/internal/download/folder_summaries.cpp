/*
 * Serves folder totals from a cache keyed by token, walking the tree only when the entry is
 * missing, too old or for another path.
 */
#include "server/internal/download/folder_summaries.h"

#include <system_error>

#include "core/mutex_lock.h"
#include "server/internal/download/folder_tree.h"

namespace tolvane::detail {

std::optional<FolderSummaries::Summary> FolderSummaries::get(const std::string& token,
                                                             const std::string& path) {
  // Taken before the walk, so a slow read counts towards the entry's age.
  const auto now = std::chrono::steady_clock::now();
  {
    MutexLock lock(mutex_);
    auto it = counted_.find(token);
    if (it != counted_.end() && it->second.path == path && now - it->second.when < MAX_AGE)
      return it->second.summary;
  }
  Summary summary;
  try {
    const FolderTree tree = read_folder_tree(path, false);
    summary = {tree.files, tree.bytes};
  } catch (const std::system_error&) {
    MutexLock lock(mutex_);
    counted_.erase(token);
    return std::nullopt;
  }
  MutexLock lock(mutex_);
  // Threads that miss together each walk the tree; the last to finish overwrites the entry.
  counted_[token] = {summary, path, now};
  return summary;
}

}  // namespace tolvane::detail
