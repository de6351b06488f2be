#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "server/share_registry.h"

// The text of the list of shares that "/desktop-files" answers with.
namespace tolvane::detail {

// A shared folder's file count and bytes (token, path); nothing when it cannot be read. Called
// from several threads at once for a long list.
struct FolderCount {
  std::uint64_t files = 0;
  std::uint64_t bytes = 0;
};
using FolderCounter =
    std::function<std::optional<FolderCount>(const std::string& token, const std::string& path)>;

// A JSON array, in the order given, with one {"name","size","token"} object for each file
// share whose path is a regular file this process may read now ("thumb":true beside them when
// a thumbnail is held), and one {"count","kind":"folder","name","size","token"} for each
// folder share whose path is a folder it may read and `count_folder` can count; the size text
// is fmt_size of the bytes as they are now. Bytes of a name or token that are not UTF-8 go out
// as U+FFFD. The files are looked at, never opened.
std::string share_list_json(const std::vector<std::pair<std::string, ShareEntry>>& shares,
                            const FolderCounter& count_folder);

// Appends `text` to `out` as a JSON string literal: quoted, '"', '\\' and control characters
// escaped, everything else as it is but invalid UTF-8, which becomes U+FFFD (maximal subparts).
void append_json_string(std::string& out, std::string_view text);

}  // namespace tolvane::detail
