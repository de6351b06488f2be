#include "core/fmt_size.h"

#include <charconv>
#include <string>
#include <string_view>
#include <system_error>

namespace tolvane {
namespace {

// std::to_chars is locale-independent and, with a precision, rounds the exact binary value
// to nearest with ties to even; quotients by powers of two are exact, so true ties stay ties.
std::string fixed(double value, int decimals, std::string_view unit) {
  char buf[64];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals);
  if (ec != std::errc{}) return "?" + std::string(unit);
  std::string out(buf, end);
  out += unit;
  return out;
}

}  // namespace

std::string fmt_size(std::uint64_t bytes) {
  constexpr std::uint64_t KIB = 1024, MIB = KIB * 1024, GIB = MIB * 1024;
  if (bytes < KIB) {
    char buf[24];
    auto end = std::to_chars(buf, buf + sizeof buf, bytes).ptr;
    return std::string(buf, end) + " B";
  }
  if (bytes < MIB) return fixed(static_cast<double>(bytes) / KIB, 1, " KB");
  if (bytes < GIB) return fixed(static_cast<double>(bytes) / MIB, 1, " MB");
  return fixed(static_cast<double>(bytes) / GIB, 2, " GB");
}

}  // namespace tolvane
