#pragma once

#include <string>
#include <utility>
#include <vector>

#include "server/share_registry.h"

// The text of the list of shares that "/desktop-files" answers with.
namespace tolvane::detail {

// A JSON array with one {"name","size","token"} object for each share whose path is a regular
// file this process may read now, in the order given; the size text is fmt_size of the file's
// size as it is now. Bytes of a name or token that are not UTF-8 go out as U+FFFD. The files
// are looked at, never opened.
std::string share_list_json(const std::vector<std::pair<std::string, ShareEntry>>& shares);

// Appends `text` to `out` as a JSON string literal: quoted, '"', '\\' and control characters
// escaped, everything else as it is but invalid UTF-8, which becomes U+FFFD (maximal subparts).
void append_json_string(std::string& out, std::string_view text);

}  // namespace tolvane::detail
