#pragma once

#include <algorithm>
#include <string_view>

namespace tolvane::detail {

// Whether a and b are the same text when ASCII letters are compared without case, as HTTP
// compares schemes, tokens and header names. Reads nothing past either view.
inline bool ascii_iequals(std::string_view a, std::string_view b) {
  const auto lower = [](char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  };
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [&](char x, char y) { return lower(x) == lower(y); });
}

}  // namespace tolvane::detail
