#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "core/mutex.h"
#include "server/shared_texts.h"

namespace tolvane {

// A file the desktop user shares with phones.
struct ShareEntry {
  std::string path;           // full path of the desktop file
  std::string name;           // display name and download name: the last component of path
  std::uint64_t fetches = 0;  // downloads begun (alone or in an archive) since it was shared
  bool folder = false;        // shared as a folder: listed and downloaded as one archive
  bool thumbnail = false;     // a thumbnail is held for it (thumbnail())
};

// The files the desktop user shares, in the order they were shared: the window adds to it and
// withdraws from it, the connections find and list. An entry whose file went away stays and is
// left out of listings by the server; a withdrawn entry is gone for good, its token never
// found again. Every call takes the registry's own mutex for a few in-memory steps and copies
// in and out, so any thread may call any of them.
class ShareRegistry {
 public:
  // Adds an entry at the end; `folder` when the path was shared as a folder. Tokens are fresh
  // UUIDs; a repeated token, or one withdrawn before, replaces nothing and is ignored.
  void add(std::string token, std::string path, std::string name, bool folder = false);

  // The entry added under exactly this token (case and every byte count), if any.
  std::optional<ShareEntry> find(std::string_view token) const;
  // Whether an entry is shared under exactly this token now.
  bool contains(std::string_view token) const;

  // A copy of every (token, entry) pair, in the order added.
  std::vector<std::pair<std::string, ShareEntry>> list() const;
  // How many entries are shared now.
  std::size_t size() const;

  // Counts one download of the entry under this token; nothing when there is none.
  void count_fetch(std::string_view token);

  // Withdraws the entry under this token and returns it; nothing when there is none. A
  // download of it that is being sent stops at its next step.
  std::optional<ShareEntry> withdraw(std::string_view token);
  // Withdraws every entry and returns them, in the order added.
  std::vector<std::pair<std::string, ShareEntry>> withdraw_all();

  // The most bytes of thumbnails held at once: about 3,000 thumbnails of 160 px.
  static constexpr std::size_t THUMBNAIL_BUDGET = 24u << 20;
  // Keeps `jpeg` as the thumbnail of the entry under this token. False, and nothing kept, when
  // there is no such entry or the budget would be passed; a withdrawn entry's thumbnail goes
  // with it. Any thread (the desktop makes thumbnails on a worker).
  bool set_thumbnail(std::string_view token, std::string jpeg);
  // The thumbnail held for the entry under this token; nullptr when none.
  std::shared_ptr<const std::string> thumbnail(std::string_view token) const;

  // The shared texts, beside the files: a store of their own with the same rules.
  SharedTexts& texts() { return texts_; }
  const SharedTexts& texts() const { return texts_; }

 private:
  void reindex() REQUIRES(mutex_);  // index_ anew from shares_
  void drop_thumbnail(const std::string& token) REQUIRES(mutex_);

  mutable Mutex mutex_;
  std::vector<std::pair<std::string, ShareEntry>> shares_ GUARDED_BY(mutex_);
  std::unordered_map<std::string, std::size_t> index_ GUARDED_BY(mutex_);
  SharedTexts texts_;  // locks itself
  std::unordered_set<std::string> withdrawn_ GUARDED_BY(mutex_);
  std::unordered_map<std::string, std::shared_ptr<const std::string>> thumbnails_
      GUARDED_BY(mutex_);
  std::size_t thumbnail_bytes_ GUARDED_BY(mutex_) = 0;
};

}  // namespace tolvane
