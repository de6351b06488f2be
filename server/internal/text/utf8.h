#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// UTF-8 decoding shared by the file naming, the download headers and the texts.
namespace tolvane::detail {

// One decoded character, or one invalid sequence.
struct Utf8Char {
  char32_t code_point;  // U+FFFD when !valid
  std::size_t length;   // bytes taken from the text, at least 1
  bool valid;
};

// Decodes the character that starts at text[pos] (pos < text.size()). An invalid sequence
// (stray continuation byte, overlong form, surrogate, above U+10FFFF, cut short) gives
// valid == false and the length of its maximal subpart, as Unicode 15 section 3.9 counts
// them for "U+FFFD substitution of maximal subparts".
Utf8Char decode_utf8(std::string_view text, std::size_t pos);

// Appends code_point (at most U+10FFFF, not a surrogate) to out as UTF-8.
void append_utf8(std::string& out, char32_t code_point);

// Appends the character that starts at text[pos] (pos < text.size()) to out as it stands, or
// U+FFFD for an invalid sequence; returns the bytes it took from text.
std::size_t append_valid_utf8_char(std::string& out, std::string_view text, std::size_t pos);

// Whether text is well-formed UTF-8 throughout (the empty text is).
bool is_valid_utf8(std::string_view text);

// text with every invalid sequence replaced by U+FFFD; valid text comes back unchanged.
std::string to_valid_utf8(std::string_view text);

}  // namespace tolvane::detail
