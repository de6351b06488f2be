/*
 * Builds the name-dependent headers of a download and turns a Range header into one inclusive byte
 * interval. The two name functions take only the share's name, which is untrusted text to them:
 * one re-encodes it for a header, the other looks only at its extension. parse_range peels the
 * header from the outside in, first the unit, then the dash, then the digits on each side.
 * Malformed text is kept apart from a well-formed range the file cannot satisfy, because the
 * caller answers the first with the whole file and the second with 416.
 */
#include "server/internal/download/download_headers.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "server/internal/text/ascii_case.h"
#include "server/internal/text/utf8.h"

namespace tolvane {
namespace {

bool is_attr_char(unsigned char c) {
  // RFC 5987 attr-char: ALPHA / DIGIT / "!" / "#" / "$" / "&" / "+" / "-" / "." / "^" / "_"
  // / "`" / "|" / "~"
  if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return true;
  // The apostrophe and '%' are absent because filename* uses them itself, as the separator after
  // the charset and as the start of an escape.
  constexpr std::string_view OTHERS = "!#$&+-.^_`|~";
  return OTHERS.find(static_cast<char>(c)) != std::string_view::npos;
}

std::string_view trim_ows(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// A run of decimal digits; values past UINT64_MAX saturate, which is past every file size.
std::optional<std::uint64_t> parse_digits(std::string_view s) {
  // An empty run is malformed rather than zero, so "bytes=-" is ignored instead of being read as a
  // suffix of 0 bytes.
  if (s.empty()) return std::nullopt;
  std::uint64_t value = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return std::nullopt;
    const auto digit = static_cast<std::uint64_t>(c - '0');
    // The test runs before the multiplication, which could wrap. With 1844674407370955161 read so
    // far, a digit 5 still fits and gives exactly UINT64_MAX, while a 6 saturates. A saturated
    // value stays so for every further digit.
    value = (value > (UINT64_MAX - digit) / 10) ? UINT64_MAX : value * 10 + digit;
  }
  return value;
}

}  // namespace

// Builds both forms from the same name: "é 1.txt" gives filename="_ 1.txt" and
// filename*=UTF-8''%C3%A9%201.txt. Clients that understand filename* prefer it, the others use the
// fallback.
std::string content_disposition(std::string_view name) {
  if (name.empty()) return "attachment; filename=\"download\"";
  std::string fallback;
  for (std::size_t pos = 0; pos < name.size();) {
    const detail::Utf8Char c = detail::decode_utf8(name, pos);
    pos += c.length;
    // A quote would end the quoted string and a backslash would escape the character after it. The
    // upper bound also makes the narrowing cast to char below lossless.
    const bool plain = c.valid && c.code_point >= 0x20 && c.code_point < 0x7F &&
                       c.code_point != U'"' && c.code_point != U'\\' && c.code_point != U'%';
    fallback += plain ? static_cast<char>(c.code_point) : '_';
  }

  constexpr char HEX[] = "0123456789ABCDEF";
  std::string encoded;
  for (const char byte : detail::to_valid_utf8(name)) {
    // Where char is signed, a byte from 0x80 up would be negative and c >> 4 would index before
    // HEX. As unsigned, 0xC3 gives HEX[12] and HEX[3], "C3".
    const auto c = static_cast<unsigned char>(byte);
    if (is_attr_char(c)) {
      encoded += static_cast<char>(c);
    } else {
      encoded += '%';
      encoded += HEX[c >> 4];
      encoded += HEX[c & 0x0F];
    }
  }
  return "attachment; filename=\"" + fallback + "\"; filename*=UTF-8''" + encoded;
}

std::string content_type_for(std::string_view name) {
  // Keys are written without the dot and searched in order, so the first match wins.
  static constexpr std::pair<std::string_view, std::string_view> TYPES[] = {
      {"jpg", "image/jpeg"},
      {"jpeg", "image/jpeg"},
      {"png", "image/png"},
      {"gif", "image/gif"},
      {"webp", "image/webp"},
      {"heic", "image/heic"},
      {"heif", "image/heif"},
      {"avif", "image/avif"},
      {"bmp", "image/bmp"},
      {"tif", "image/tiff"},
      {"tiff", "image/tiff"},
      {"ico", "image/vnd.microsoft.icon"},
      {"svg", "image/svg+xml"},
      {"mp4", "video/mp4"},
      {"m4v", "video/x-m4v"},
      {"mov", "video/quicktime"},
      {"webm", "video/webm"},
      {"mkv", "video/x-matroska"},
      {"avi", "video/x-msvideo"},
      {"3gp", "video/3gpp"},
      {"mp3", "audio/mpeg"},
      {"m4a", "audio/mp4"},
      {"aac", "audio/aac"},
      {"wav", "audio/wav"},
      {"ogg", "audio/ogg"},
      {"oga", "audio/ogg"},
      {"opus", "audio/ogg"},
      {"flac", "audio/flac"},
      {"amr", "audio/amr"},
      {"pdf", "application/pdf"},
      {"txt", "text/plain; charset=utf-8"},
      {"log", "text/plain; charset=utf-8"},
      {"md", "text/markdown; charset=utf-8"},
      {"csv", "text/csv; charset=utf-8"},
      {"html", "text/html; charset=utf-8"},
      {"htm", "text/html; charset=utf-8"},
      {"css", "text/css; charset=utf-8"},
      {"js", "text/javascript; charset=utf-8"},
      {"json", "application/json"},
      {"xml", "application/xml"},
      {"rtf", "application/rtf"},
      {"zip", "application/zip"},
      {"7z", "application/x-7z-compressed"},
      {"rar", "application/vnd.rar"},
      {"gz", "application/gzip"},
      {"tgz", "application/gzip"},
      {"bz2", "application/x-bzip2"},
      {"xz", "application/x-xz"},
      {"tar", "application/x-tar"},
      {"doc", "application/msword"},
      {"docx", "application/vnd.openxmlformats-officedocument.wordprocessingml.document"},
      {"xls", "application/vnd.ms-excel"},
      {"xlsx", "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet"},
      {"ppt", "application/vnd.ms-powerpoint"},
      {"pptx", "application/vnd.openxmlformats-officedocument.presentationml.presentation"},
      {"odt", "application/vnd.oasis.opendocument.text"},
      {"ods", "application/vnd.oasis.opendocument.spreadsheet"},
      {"odp", "application/vnd.oasis.opendocument.presentation"},
      {"epub", "application/epub+zip"},
      {"apk", "application/vnd.android.package-archive"},
      {"vcf", "text/vcard; charset=utf-8"},
      {"ics", "text/calendar; charset=utf-8"},
  };
  // Only the last extension counts: "a.tar.gz" is looked up as "gz". A name ending in a dot gives
  // an empty extension, which matches no key and falls through to the default.
  const auto dot = name.rfind('.');
  if (dot != std::string_view::npos) {
    const std::string_view ext = name.substr(dot + 1);
    for (const auto& [key, type] : TYPES)
      if (detail::ascii_iequals(ext, key)) return std::string(type);
  }
  return "application/octet-stream";
}

RangeResult parse_range(std::string_view header, std::uint64_t size, ByteRange& out) {
  const std::string_view value = trim_ows(header);
  const auto eq = value.find('=');
  if (eq == std::string_view::npos || !detail::ascii_iequals(value.substr(0, eq), "bytes"))
    return RangeResult::None;
  const std::string_view range_text = trim_ows(value.substr(eq + 1));
  if (range_text.find(',') != std::string_view::npos) return RangeResult::None;  // several ranges
  // Only the outer spaces were trimmed, so a space beside the dash stays in one of the two halves
  // and makes parse_digits reject it.
  const auto dash = range_text.find('-');
  if (dash == std::string_view::npos) return RangeResult::None;
  const std::string_view first_text = range_text.substr(0, dash);
  const std::string_view last_text = range_text.substr(dash + 1);

  if (first_text.empty()) {  // bytes=-n: the last n bytes
    const auto suffix = parse_digits(last_text);
    if (!suffix) return RangeResult::None;
    // Checked before the subtraction, since size - 1 would wrap for an empty file.
    if (*suffix == 0 || size == 0) return RangeResult::Unsatisfiable;
    // For 1000 bytes, "bytes=-200" gives 800 to 999; "bytes=-5000" is cut to the file's size and
    // gives 0 to 999.
    out = {size - std::min(*suffix, size), size - 1};
    return RangeResult::Satisfiable;
  }

  const auto first = parse_digits(first_text);
  if (!first) return RangeResult::None;
  // An open end such as "bytes=500-" keeps this maximum, which the clamp at the end turns into the
  // last byte.
  std::uint64_t last = UINT64_MAX;
  if (!last_text.empty()) {
    const auto parsed = parse_digits(last_text);
    if (!parsed || *parsed < *first) return RangeResult::None;  // invalid, not unsatisfiable
    last = *parsed;
  }
  // Past this test size is at least 1, so size - 1 cannot wrap, and first is at most size - 1, so
  // the clamp keeps first <= last. For 1000 bytes, "bytes=900-2000" gives 900 to 999 and
  // "bytes=1000-" is unsatisfiable.
  if (*first >= size) return RangeResult::Unsatisfiable;
  out = {*first, std::min(last, size - 1)};
  return RangeResult::Satisfiable;
}

}  // namespace tolvane
