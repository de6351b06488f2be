/*
 * Turns file metadata into HTTP validator strings and tests an If-Range value against one. The tag
 * comes from hashing stat fields in a fixed order, and the date from splitting a timestamp into
 * UTC parts. No function reads the file's content or keeps state between calls.
 */
#include "server/internal/download/validators.h"

#include <cstdint>

namespace tolvane {
namespace {

std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// FNV-1a over the fields, so the tag says nothing of inode numbers or devices.
class Fnv1a {
 public:
  // Feeds all eight bytes, lowest first, so a field has the same width whatever its value and the
  // result does not depend on the machine's byte order.
  void add(std::uint64_t value) {
    for (int i = 0; i < 8; ++i) {
      hash_ ^= (value >> (8 * i)) & 0xff;
      hash_ *= 0x100000001b3ull;
    }
  }
  std::uint64_t value() const { return hash_; }

 private:
  std::uint64_t hash_ = 0xcbf29ce484222325ull;
};

// Needs v in 0 to 99: 7 gives "07".
void append_two_digits(std::string& out, int v) {
  out += static_cast<char>('0' + v / 10);
  out += static_cast<char>('0' + v % 10);
}

}  // namespace

std::string entity_tag(const struct stat& st) {
  Fnv1a h;
  h.add(static_cast<std::uint64_t>(st.st_dev));
  h.add(static_cast<std::uint64_t>(st.st_ino));
  h.add(static_cast<std::uint64_t>(st.st_size));
  h.add(static_cast<std::uint64_t>(st.st_mtim.tv_sec));
  h.add(static_cast<std::uint64_t>(st.st_mtim.tv_nsec));
  h.add(static_cast<std::uint64_t>(st.st_ctim.tv_sec));
  h.add(static_cast<std::uint64_t>(st.st_ctim.tv_nsec));
  static constexpr char HEX[] = "0123456789abcdef";
  std::string tag = "\"";
  // Shift 60 takes the top four bits and shift 0 the lowest, giving 16 digits with leading zeros
  // kept.
  for (int shift = 60; shift >= 0; shift -= 4) tag += HEX[(h.value() >> shift) & 0xf];
  return tag + "\"";
}

std::string http_date(std::time_t t) {
  static constexpr const char* DAYS[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static constexpr const char* MONTHS[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                           "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  std::tm tm{};
  // gmtime_r fails when the year does not fit an int; the epoch stands in then.
  if (::gmtime_r(&t, &tm) == nullptr) return "Thu, 01 Jan 1970 00:00:00 GMT";
  std::string out = DAYS[tm.tm_wday];
  out += ", ";
  append_two_digits(out, tm.tm_mday);
  out += ' ';
  out += MONTHS[tm.tm_mon];
  out += ' ';
  out += std::to_string(tm.tm_year + 1900);
  out += ' ';
  append_two_digits(out, tm.tm_hour);
  out += ':';
  append_two_digits(out, tm.tm_min);
  out += ':';
  append_two_digits(out, tm.tm_sec);
  return out + " GMT";
}

bool if_range_matches(std::string_view if_range, std::string_view etag) {
  const std::string_view value = trim(if_range);
  // The opening quote rules out W/"a" even when `etag` is that same weak tag, and an empty value
  // even when `etag` is empty.
  return value.starts_with("\"") && value == etag;
}

}  // namespace tolvane
