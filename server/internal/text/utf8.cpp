/*
 * Decodes, checks, repairs and writes UTF-8. Reading goes through decode_utf8, which reports a
 * malformed sequence as U+FFFD together with the number of bytes to skip. That length is at least
 * 1, so the loops that add it to their position come to an end.
 */
#include "server/internal/text/utf8.h"

#include <stdexcept>

namespace tolvane::detail {

Utf8Char decode_utf8(std::string_view text, std::size_t pos) {
  constexpr Utf8Char INVALID_BYTE{U'\uFFFD', 1, false};
  auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  // Read without a bounds check: pos must be below text.size().
  const unsigned lead = byte(pos);
  if (lead < 0x80) return {static_cast<char32_t>(lead), 1, true};

  // Table 3-7 of the Unicode standard: the lead byte fixes the length and the range of the
  // second byte; every later byte is 80..BF.
  std::size_t length;
  unsigned low = 0x80, high = 0xBF;
  char32_t cp;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    cp = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    cp = lead & 0x0F;
    if (lead == 0xE0) low = 0xA0;   // no overlong forms
    if (lead == 0xED) high = 0x9F;  // no surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    cp = lead & 0x07;
    if (lead == 0xF0) low = 0x90;   // no overlong forms
    if (lead == 0xF4) high = 0x8F;  // nothing above U+10FFFF
  } else {
    return INVALID_BYTE;  // 80..C1 and F5..FF never start a character
  }

  for (std::size_t i = 1; i < length; ++i) {
    // A cut or broken sequence covers only the i bytes that fitted, so the offending byte is
    // decoded afresh: E2 82 41 gives one U+FFFD of length 2, then the letter A.
    if (pos + i >= text.size()) return {U'\uFFFD', i, false};
    const unsigned b = byte(pos + i);
    if (b < low || b > high) return {U'\uFFFD', i, false};
    low = 0x80;
    high = 0xBF;
    // Each later byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
    cp = (cp << 6) | (b & 0x3F);
  }
  return {cp, length, true};
}

void append_utf8(std::string& out, char32_t cp) {
  // Checked before the first put, so out is unchanged when this throws.
  if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
    throw std::invalid_argument("append_utf8: not a Unicode scalar value");
  auto put = [&](char32_t bits) { out.push_back(static_cast<char>(bits)); };
  if (cp < 0x80) {
    put(cp);
  } else if (cp < 0x800) {
    put(0xC0 | (cp >> 6));
    put(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    put(0xE0 | (cp >> 12));
    put(0x80 | ((cp >> 6) & 0x3F));
    put(0x80 | (cp & 0x3F));
  } else {
    put(0xF0 | (cp >> 18));
    put(0x80 | ((cp >> 12) & 0x3F));
    put(0x80 | ((cp >> 6) & 0x3F));
    put(0x80 | (cp & 0x3F));
  }
}

bool is_valid_utf8(std::string_view text) {
  for (std::size_t pos = 0; pos < text.size();) {
    const Utf8Char c = decode_utf8(text, pos);
    // Tests the flag, not the character, since a properly encoded U+FFFD is valid text.
    if (!c.valid) return false;
    pos += c.length;
  }
  return true;
}

std::size_t append_valid_utf8_char(std::string& out, std::string_view text, std::size_t pos) {
  const Utf8Char c = decode_utf8(text, pos);
  if (c.valid)
    out.append(text.substr(pos, c.length));
  else
    append_utf8(out, U'\uFFFD');
  return c.length;
}

std::string to_valid_utf8(std::string_view text) {
  std::string out;
  // A starting size only: a lone byte 80 grows to the three bytes EF BF BD.
  out.reserve(text.size());
  for (std::size_t pos = 0; pos < text.size();) pos += append_valid_utf8_char(out, text, pos);
  return out;
}

}  // namespace tolvane::detail
