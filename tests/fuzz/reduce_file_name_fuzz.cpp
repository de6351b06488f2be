// Name reduction on arbitrary phone file names: the result is a plain name that lands directly
// in the received folder on Linux and on Windows, and reducing it again changes nothing.
#include <cstdint>
#include <string>
#include <string_view>

#include "check.h"
#include "server/internal/text/utf8.h"
#include "server/internal/upload/file_naming.h"

namespace {

using tolvane::detail::decode_utf8;

// Windows maps a name to a device when the part before the first dot, trailing spaces
// ignored, is one of these in any ASCII letter case.
bool is_windows_device(std::string_view name) {
  std::string base(name.substr(0, name.find('.')));
  while (!base.empty() && base.back() == ' ') base.pop_back();
  for (char& c : base)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  for (std::string_view d : {"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$"})
    if (base == d) return true;
  if (base.size() < 4 || !(base.starts_with("COM") || base.starts_with("LPT"))) return false;
  const std::string tail = base.substr(3);
  return (tail.size() == 1 && tail[0] >= '0' && tail[0] <= '9') || tail == "\u00B9" ||
         tail == "\u00B2" || tail == "\u00B3";
}

void check_safe(std::string_view name, std::size_t max_bytes) {
  FUZZ_CHECK(name.size() <= max_bytes);
  FUZZ_CHECK(name != "." && name != "..");
  FUZZ_CHECK(!is_windows_device(name));
  if (!name.empty()) {
    FUZZ_CHECK(name.front() != ' ');
    FUZZ_CHECK(name.back() != ' ' && name.back() != '.');  // Windows would drop them
  }
  for (std::size_t pos = 0; pos < name.size();) {
    const auto c = decode_utf8(name, pos);
    FUZZ_CHECK(c.valid);
    const char32_t cp = c.code_point;
    FUZZ_CHECK(cp != U'/' && cp != U'\\' && cp >= 0x20 && cp != 0x7F &&
               !(cp >= 0x80 && cp <= 0x9F));
    FUZZ_CHECK(std::u32string_view(U"<>:\"|?*").find(cp) == std::u32string_view::npos);
    pos += c.length;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view raw(reinterpret_cast<const char*>(data), size);
  const std::string reduced = tolvane::reduce_file_name(raw);
  check_safe(reduced, tolvane::MAX_REDUCED_NAME_BYTES);
  FUZZ_CHECK(tolvane::reduce_file_name(reduced) == reduced);

  // Every candidate of the free-name search is as safe, within the file name limit of 255.
  const tolvane::NameParts parts = tolvane::split_name(reduced);
  FUZZ_CHECK(parts.stem + parts.extension == reduced);
  for (std::uint64_t n : {std::uint64_t{1}, std::uint64_t{10}, UINT64_MAX}) {
    const std::string candidate = tolvane::candidate_name(parts, n);
    check_safe(candidate, 255);
  }
  return 0;
}
