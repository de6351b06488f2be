#include "server/internal/upload/file_naming.h"

#include <array>
#include <charconv>
#include <stdexcept>

#include "server/internal/text/utf8.h"

namespace tolvane {
namespace {

// Above this, a "extension" is text after a dot in a sentence, not a file type.
constexpr std::size_t MAX_KEPT_EXTENSION_BYTES = 32;

// Unicode's Default_Ignorable_Code_Point (DerivedCoreProperties.txt): characters that show
// nothing, so a name holding one looks like a name without it.
bool is_default_ignorable(char32_t c) {
  struct Range {
    char32_t first, last;
  };
  static constexpr Range RANGES[] = {
      {0x00AD, 0x00AD},    // soft hyphen
      {0x034F, 0x034F},    // combining grapheme joiner
      {0x061C, 0x061C},    // Arabic letter mark
      {0x115F, 0x1160},    // Hangul choseong and jungseong fillers
      {0x17B4, 0x17B5},    // Khmer inherent vowels
      {0x180B, 0x180F},    // Mongolian variation selectors and vowel separator
      {0x200B, 0x200F},    // zero width space, non-joiner, joiner; LRM, RLM
      {0x202A, 0x202E},    // bidi embeddings and overrides
      {0x2060, 0x206F},    // word joiner, invisible operators, bidi isolates, deprecated
      {0x3164, 0x3164},    // Hangul filler
      {0xFE00, 0xFE0F},    // variation selectors
      {0xFEFF, 0xFEFF},    // zero width no-break space (byte order mark)
      {0xFFA0, 0xFFA0},    // halfwidth Hangul filler
      {0xFFF0, 0xFFF8},    // unassigned, reserved as ignorable
      {0x1BCA0, 0x1BCA3},  // shorthand format controls
      {0x1D173, 0x1D17A},  // musical symbol format controls
      {0xE0000, 0xE0FFF},  // tags and variation selectors supplement
  };
  for (const Range& r : RANGES)
    if (c >= r.first && c <= r.last) return true;
  return false;
}

bool is_dropped(char32_t c) {
  if (c < 0x20 || c == 0x7F || (c >= 0x80 && c <= 0x9F)) return true;  // C0, DEL, C1
  switch (c) {
    case U'/':
    case U'\\':  // separators
    case U'<':
    case U'>':
    case U':':
    case U'"':
    case U'|':
    case U'?':
    case U'*':  // Windows
    case U'\u2028':
    case U'\u2029':  // line breaks in the transfer log
      return true;
    default:
      break;
  }
  return is_default_ignorable(c);  // the bidi controls among them
}

// Valid UTF-8 with the dropped characters gone and invalid sequences as U+FFFD.
std::string keep_allowed(std::string_view raw) {
  std::string out;
  out.reserve(raw.size());
  for (std::size_t pos = 0; pos < raw.size();) {
    const detail::Utf8Char c = detail::decode_utf8(raw, pos);
    if (!c.valid)
      detail::append_utf8(out, U'\uFFFD');
    else if (!is_dropped(c.code_point))
      out.append(raw.substr(pos, c.length));
    pos += c.length;
  }
  return out;
}

// Windows refuses names that end in a space or a dot and silently drops them; leading
// spaces are legal but invisible, so they go too.
void strip_ends(std::string& name) {
  const auto first = name.find_first_not_of(' ');
  if (first == std::string::npos) {
    name.clear();
    return;
  }
  name.erase(0, first);
  name.erase(name.find_last_not_of(". ") + 1);
}

// Length of the longest prefix of text[0, limit) that ends at a character boundary. The text
// is valid UTF-8, so a boundary is any byte that is not a continuation byte.
std::size_t boundary_at_or_before(std::string_view text, std::size_t limit) {
  if (limit >= text.size()) return text.size();
  while (limit > 0 && (static_cast<unsigned char>(text[limit]) & 0xC0) == 0x80) --limit;
  return limit;
}

void fit_length(std::string& name) {
  if (name.size() <= MAX_REDUCED_NAME_BYTES) return;
  const NameParts parts = split_name(name);
  if (parts.extension.size() > MAX_KEPT_EXTENSION_BYTES) {
    name.resize(boundary_at_or_before(name, MAX_REDUCED_NAME_BYTES));
    return;
  }
  const std::size_t stem_bytes =
      boundary_at_or_before(parts.stem, MAX_REDUCED_NAME_BYTES - parts.extension.size());
  name = parts.stem.substr(0, stem_bytes) + parts.extension;
}

char ascii_upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

bool is_device_name(std::string_view name) {
  // Windows maps the base (up to the first dot, trailing spaces ignored) to a device.
  std::string base(name.substr(0, name.find('.')));
  base.erase(base.find_last_not_of(' ') + 1);
  for (char& c : base) c = ascii_upper(c);
  static constexpr std::array<std::string_view, 6> PLAIN = {"CON", "PRN",    "AUX",
                                                            "NUL", "CONIN$", "CONOUT$"};
  for (std::string_view d : PLAIN)
    if (base == d) return true;
  const std::string_view b = base;
  if (!(b.starts_with("COM") || b.starts_with("LPT"))) return false;
  const std::string_view tail = b.substr(3);
  if (tail.size() == 1 && tail[0] >= '0' && tail[0] <= '9') return true;
  return tail == "\u00B9" || tail == "\u00B2" || tail == "\u00B3";  // superscript 1, 2, 3
}

// The program's own hidden files in the received folder (upload temps and partials) all begin
// so; a received file never may, or the start-up clean-up could take it for one of them.
bool is_own_name(std::string_view name) {
  constexpr std::string_view OWN_PREFIX = ".tolvane-";
  if (name.size() < OWN_PREFIX.size()) return false;
  for (std::size_t i = 0; i < OWN_PREFIX.size(); ++i)
    if (ascii_upper(name[i]) != ascii_upper(OWN_PREFIX[i])) return false;
  return true;
}

}  // namespace

std::string reduce_file_name(std::string_view raw) {
  std::string name = keep_allowed(raw);
  strip_ends(name);
  fit_length(name);
  strip_ends(name);  // a cut may end the name in a space or a dot
  // Checked last, since a cut may expose a device name ("CON" + 300 spaces + "x.txt" cut to
  // "CON" + spaces + ".txt"); the "_" goes in front, so cutting again keeps it. Names of the
  // program's own hidden files get the same "_".
  if (is_device_name(name) || is_own_name(name)) {
    name.insert(0, "_");
    fit_length(name);
    strip_ends(name);
  }
  return name;
}

NameParts split_name(std::string_view reduced) {
  const auto dot = reduced.rfind('.');
  if (dot == std::string_view::npos || reduced.find_first_not_of('.') >= dot)
    return {std::string(reduced), ""};
  return {std::string(reduced.substr(0, dot)), std::string(reduced.substr(dot))};
}

std::string candidate_name(const NameParts& parts, std::uint64_t n) {
  if (n == 0) return parts.stem + parts.extension;
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
  std::string name = parts.stem;
  name += '_';
  name.append(digits, end);
  name += parts.extension;
  return name;
}

std::optional<std::uint64_t> candidate_number(const NameParts& parts, std::string_view name) {
  if (!name.starts_with(parts.stem) || !name.ends_with(parts.extension) ||
      name.size() < parts.stem.size() + parts.extension.size())
    return std::nullopt;
  std::string_view middle =
      name.substr(parts.stem.size(), name.size() - parts.stem.size() - parts.extension.size());
  if (middle.empty()) return 0;
  if (middle.size() < 2 || middle[0] != '_' || middle[1] == '0') return std::nullopt;
  middle.remove_prefix(1);
  std::uint64_t n = 0;
  const auto [end, err] = std::from_chars(middle.data(), middle.data() + middle.size(), n);
  if (err != std::errc() || end != middle.data() + middle.size()) return std::nullopt;
  return n;
}

std::string claim_free_name(std::string_view reduced,
                            const std::function<bool(const std::string&)>& try_claim,
                            const std::function<std::vector<std::uint64_t>()>& read_taken) {
  if (reduce_file_name(reduced) != reduced)
    throw std::invalid_argument("claim_free_name: the name is not a reduced file name");
  const NameParts parts = split_name(reduced);
  std::vector<std::uint64_t> taken;
  bool read = !read_taken;  // nothing to read: every candidate is tried
  auto next_taken = taken.begin();
  for (std::uint64_t n = reduced.empty() ? 1 : 0;; ++n) {
    while (next_taken != taken.end() && *next_taken < n) ++next_taken;
    const bool known_taken = next_taken != taken.end() && *next_taken == n;
    if (!known_taken) {
      const std::string name = candidate_name(parts, n);
      if (try_claim(name)) return name;
      if (!read) {
        taken = read_taken();
        read = true;
        next_taken = taken.begin();
      }
    }
    if (n == UINT64_MAX) throw std::runtime_error("claim_free_name: every candidate is taken");
  }
}

}  // namespace tolvane
