/*
 * Turns a name into a single path component of valid UTF-8, and hands out names that stay distinct
 * even where ASCII case is ignored.
 */
#include "server/internal/download/archive_names.h"

#include "server/internal/text/utf8.h"

namespace tolvane::detail {

namespace {

std::string lower_ascii(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

}  // namespace

std::string archive_component(std::string_view name) {
  std::string out = to_valid_utf8(name);
  for (char& c : out) {
    const auto u = static_cast<unsigned char>(c);
    if (c == '/' || c == '\\' || c == ':' || u < 0x20 || u == 0x7F) c = '_';
  }
  if (out.empty() || out == "." || out == "..") return "_";
  return out;
}

std::string DistinctNames::claim(const std::string& name, bool folder) {
  const std::string key = lower_ascii(name);
  if (taken_.insert(key).second) return name;
  std::size_t dot = folder ? std::string::npos : name.rfind('.');
  // A dot with nothing but dots before it starts no extension: a second ".bashrc" becomes
  // ".bashrc_1", not "_1.bashrc".
  if (dot != std::string::npos && name.find_first_not_of('.') >= dot) dot = std::string::npos;
  const std::string stem = name.substr(0, dot);
  const std::string extension = dot == std::string::npos ? std::string() : name.substr(dot);
  // Kept per name between calls, so a long run of equal names doesn't search again from 1.
  unsigned long& n = next_.try_emplace(key, 1).first->second;
  for (;; ++n) {
    std::string candidate = stem + "_" + std::to_string(n) + extension;
    // The new name is taken as well: a real "a_1.txt" arriving later becomes "a_1_1.txt".
    if (taken_.insert(lower_ascii(candidate)).second) return candidate;
  }
}

}  // namespace tolvane::detail
