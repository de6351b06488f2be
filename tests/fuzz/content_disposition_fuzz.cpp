// The attachment header on arbitrary names: one ASCII header value without CR, LF or NUL,
// a quoted fallback that nothing can end early, and a filename* that decodes back to the
// name (as valid UTF-8).
#include <cstdint>
#include <string>
#include <string_view>

#include "check.h"
#include "server/internal/download/download_headers.h"
#include "server/internal/text/utf8.h"

namespace {

int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;  // the encoder writes upper-case hex only
}

bool is_attr_char(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
         std::string_view("!#$&+-.^_`|~").find(c) != std::string_view::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view name(reinterpret_cast<const char*>(data), size);
  const std::string value = tolvane::content_disposition(name);

  for (char c : value) {
    const auto u = static_cast<unsigned char>(c);
    FUZZ_CHECK(u >= 0x20 && u < 0x7F);  // no CR, LF, NUL, no other control, ASCII only
  }
  if (name.empty()) {
    FUZZ_CHECK(value == "attachment; filename=\"download\"");
    return 0;
  }

  constexpr std::string_view OPEN = "attachment; filename=\"";
  constexpr std::string_view STAR = "\"; filename*=UTF-8''";
  FUZZ_CHECK(value.starts_with(OPEN));
  const std::size_t close = value.find('"', OPEN.size());
  FUZZ_CHECK(close != std::string::npos);
  const std::string_view fallback =
      std::string_view(value).substr(OPEN.size(), close - OPEN.size());
  FUZZ_CHECK(fallback.find('\\') == std::string_view::npos);
  FUZZ_CHECK(fallback.find('%') == std::string_view::npos);  // some clients decode it
  FUZZ_CHECK(!fallback.empty());
  // A plain ASCII name is its own fallback, for clients that know no filename*.
  bool plain = true;
  for (char c : name) plain = plain && c >= 0x20 && c < 0x7F && c != '"' && c != '\\' && c != '%';
  if (plain) FUZZ_CHECK(fallback == name);
  FUZZ_CHECK(std::string_view(value).substr(close).starts_with(STAR));

  const std::string_view encoded = std::string_view(value).substr(close + STAR.size());
  std::string decoded;
  for (std::size_t i = 0; i < encoded.size(); ++i) {
    if (encoded[i] != '%') {
      FUZZ_CHECK(is_attr_char(encoded[i]));
      decoded += encoded[i];
      continue;
    }
    FUZZ_CHECK(i + 2 < encoded.size());
    const int hi = hex_value(encoded[i + 1]), lo = hex_value(encoded[i + 2]);
    FUZZ_CHECK(hi >= 0 && lo >= 0);
    decoded += static_cast<char>(hi * 16 + lo);
    i += 2;
  }
  FUZZ_CHECK(decoded == tolvane::detail::to_valid_utf8(name));
  return 0;
}
