#include "server/internal/http/gzip.h"

#include <zlib.h>

#include <cctype>
#include <optional>
#include <stdexcept>

#include "server/internal/http/ascii_case.h"

namespace tolvane::detail {

std::string gzip(std::string_view data, int level) {
  z_stream z{};
  // 15 + 16: the largest window, with a gzip header and trailer instead of zlib's.
  if (deflateInit2(&z, level, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK)
    throw std::runtime_error("gzip: deflateInit2 failed");
  std::string out(deflateBound(&z, static_cast<uLong>(data.size())), '\0');
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
  z.avail_in = static_cast<uInt>(data.size());
  z.next_out = reinterpret_cast<Bytef*>(out.data());
  z.avail_out = static_cast<uInt>(out.size());
  const int rc = deflate(&z, Z_FINISH);  // the bound fits the whole output: one call
  out.resize(z.total_out);
  deflateEnd(&z);
  if (rc != Z_STREAM_END) throw std::runtime_error("gzip: deflate failed");
  return out;
}

namespace {

std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// Whether the q-value of one list member's parameters ("; q=0.5") is above 0: yes when there
// is none, no when it is malformed, so that a garbled weight never turns a coding on.
bool weighs_above_zero(std::string_view params) {
  while (!params.empty()) {
    const std::size_t semi = params.find(';');
    std::string_view param = trim(params.substr(0, semi));
    params = semi == std::string_view::npos ? std::string_view{} : params.substr(semi + 1);
    const std::size_t eq = param.find('=');
    if (eq == std::string_view::npos || !ascii_iequals(trim(param.substr(0, eq)), "q")) continue;
    const std::string_view value = trim(param.substr(eq + 1));
    // qvalue = ( "0" [ "." 0*3DIGIT ] ) / ( "1" [ "." 0*3("0") ] )
    if (value.empty() || (value[0] != '0' && value[0] != '1')) return false;
    if (value.size() > 1 && (value[1] != '.' || value.size() > 5)) return false;
    for (std::size_t i = 2; i < value.size(); ++i)
      if (!std::isdigit(static_cast<unsigned char>(value[i]))) return false;
    if (value[0] == '1') return value.find_first_not_of('0', 2) == std::string_view::npos;
    return value.find_first_not_of("0.") != std::string_view::npos;
  }
  return true;
}

}  // namespace

bool accepts_gzip(std::string_view accept_encoding) {
  std::optional<bool> named;  // what "gzip" or "x-gzip" itself says
  bool star = false;
  while (!accept_encoding.empty()) {
    const std::size_t comma = accept_encoding.find(',');
    const std::string_view member = accept_encoding.substr(0, comma);
    accept_encoding =
        comma == std::string_view::npos ? std::string_view{} : accept_encoding.substr(comma + 1);
    const std::size_t semi = member.find(';');
    const std::string_view coding = trim(member.substr(0, semi));
    const bool allowed = weighs_above_zero(
        semi == std::string_view::npos ? std::string_view{} : member.substr(semi + 1));
    if (ascii_iequals(coding, "gzip") || ascii_iequals(coding, "x-gzip"))
      named = named.value_or(false) || allowed;
    else if (coding == "*")
      star = star || allowed;
  }
  return named.value_or(star);
}

}  // namespace tolvane::detail
