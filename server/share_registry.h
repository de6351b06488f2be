#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "server/shared_texts.h"

namespace tolvane {

// A file the desktop user shares with phones.
struct ShareEntry {
  std::string path;  // full path of the desktop file
  std::string name;  // display name and download name: the last component of path
};

// The files the desktop user shares, in the order they were shared: the window adds to it and
// the connections find and list. It only grows; an entry whose file went away stays and is
// left out of listings by the server. Every call takes the registry's own mutex for a few
// in-memory steps and copies in and out, so any thread may call any of them.
class ShareRegistry {
 public:
  // Adds an entry at the end. Tokens are fresh UUIDs; a repeated token replaces nothing and
  // is ignored.
  void add(std::string token, std::string path, std::string name);

  // The entry added under exactly this token (case and every byte count), if any.
  std::optional<ShareEntry> find(std::string_view token) const;

  // A copy of every (token, entry) pair, in the order added.
  std::vector<std::pair<std::string, ShareEntry>> list() const;

  // The shared texts, beside the files: a store of their own with the same rules.
  SharedTexts& texts() { return texts_; }
  const SharedTexts& texts() const { return texts_; }

 private:
  mutable std::mutex mutex_;
  std::vector<std::pair<std::string, ShareEntry>> shares_;  // guarded by mutex_
  std::unordered_map<std::string, std::size_t> index_;      // guarded by mutex_
  SharedTexts texts_;                                       // locks itself
};

}  // namespace tolvane
