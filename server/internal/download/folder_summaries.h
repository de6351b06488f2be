#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/mutex.h"

namespace tolvane::detail {

// How many files a shared folder holds and their bytes, as the phone's list shows them. Phones
// ask every few seconds, so a folder's tree is read again only once its last count is older
// than MAX_AGE; the download reads the tree anew in any case. Safe from any thread: the tree
// is read with the lock released.
class FolderSummaries {
 public:
  static constexpr std::chrono::milliseconds MAX_AGE{5000};

  struct Summary {
    std::uint64_t files = 0;
    std::uint64_t bytes = 0;
  };

  // The summary of the folder at `path`, shared under `token`; nothing when the folder cannot
  // be read.
  std::optional<Summary> get(const std::string& token, const std::string& path);

 private:
  struct Counted {
    Summary summary;
    std::string path;
    std::chrono::steady_clock::time_point when;
  };
  Mutex mutex_;
  std::unordered_map<std::string, Counted> counted_ GUARDED_BY(mutex_);
};

}  // namespace tolvane::detail
