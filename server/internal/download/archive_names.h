#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

// Names inside an archive. Each path component is made safe on its own, so that no name can
// leave the folder it is unpacked into on any system: no "..", no absolute path, no drive
// letter, no backslash that Windows would take for a separator. Pure helpers and a small
// per-archive set; any thread.
namespace tolvane::detail {

// One component of an archive path from a desktop file name: invalid UTF-8 becomes U+FFFD;
// '/', '\', ':' and control characters become '_'; "", "." and ".." become "_".
std::string archive_component(std::string_view name);

// The top-level names of one archive, each claimed once. Letter case does not tell names
// apart (the phone's file system may not), so "Photo.jpg" after "photo.jpg" is a duplicate.
class DistinctNames {
 public:
  // `name` itself when it is free, else the first free of stem_1.ext, stem_2.ext, ... (the
  // extension from the last dot that some other character precedes); a folder's name gets
  // name_1, name_2, ... Claims and returns it.
  std::string claim(const std::string& name, bool folder = false);

 private:
  std::unordered_set<std::string> taken_;  // ASCII-lower-cased
  // The next counter to try for each name asked for twice, so that ten thousand files of one
  // name cost ten thousand claims, not fifty million.
  std::unordered_map<std::string, unsigned long> next_;
};

}  // namespace tolvane::detail
