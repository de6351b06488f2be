// Names inside archives, from arbitrary desktop file names (one per line of the input): every
// component made safe stays inside the folder it is unpacked into on any system, and the names
// one archive claims never meet, whatever letter case they differ in.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>

#include "check.h"
#include "server/internal/download/archive_names.h"
#include "server/internal/text/utf8.h"

namespace {

std::string lower_ascii(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

void check_component(std::string_view name) {
  FUZZ_CHECK(!name.empty());
  FUZZ_CHECK(name != "." && name != "..");
  for (std::size_t pos = 0; pos < name.size();) {
    const auto c = tolvane::detail::decode_utf8(name, pos);
    FUZZ_CHECK(c.valid);
    FUZZ_CHECK(c.code_point >= 0x20 && c.code_point != 0x7F);
    FUZZ_CHECK(c.code_point != '/' && c.code_point != '\\' && c.code_point != ':');
    pos += c.length;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  tolvane::detail::DistinctNames names;
  std::unordered_set<std::string> seen;
  std::size_t start = 0;
  for (int lines = 0; start <= input.size() && lines < 64; ++lines) {
    const std::size_t end = std::min(input.find('\n', start), input.size());
    const std::string component =
        tolvane::detail::archive_component(input.substr(start, end - start));
    check_component(component);
    // The same component again is stable: nothing left to make safe.
    FUZZ_CHECK(tolvane::detail::archive_component(component) == component);
    const bool folder = lines % 2 == 1;
    const std::string claimed = names.claim(component, folder);
    check_component(claimed);
    FUZZ_CHECK(seen.insert(lower_ascii(claimed)).second);
    start = end + 1;
  }
  return 0;
}
