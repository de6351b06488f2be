#include "server/internal/http/gzip.h"

#include <zlib.h>

#include <algorithm>
#include <cctype>
#include <future>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "server/internal/text/ascii_case.h"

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

// Below this many bytes a slice is not worth a thread.
constexpr std::size_t MIN_SLICE = 64 * 1024;
constexpr std::size_t WINDOW = 32 * 1024;

struct Slice {
  std::string deflated;  // raw deflate, byte-aligned at its end
  uLong crc = 0;
  std::size_t size = 0;
};

// `data` from `begin` for `size` bytes as raw deflate, primed with the window before it; the
// last slice ends the stream, every other ends on a byte boundary (a sync flush) so that the
// slices join into one.
Slice deflate_slice(std::string_view data, std::size_t begin, std::size_t size, int level,
                    bool last) {
  z_stream z{};
  if (deflateInit2(&z, level, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK)
    throw std::runtime_error("gzip: deflateInit2 failed");
  const std::size_t window = std::min(WINDOW, begin);
  if (window > 0)
    deflateSetDictionary(&z, reinterpret_cast<const Bytef*>(data.data() + begin - window),
                         static_cast<uInt>(window));
  Slice slice;
  slice.size = size;
  slice.crc =
      crc32(0, reinterpret_cast<const Bytef*>(data.data() + begin), static_cast<uInt>(size));
  slice.deflated.assign(deflateBound(&z, static_cast<uLong>(size)) + 16, '\0');
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data() + begin));
  z.avail_in = static_cast<uInt>(size);
  z.next_out = reinterpret_cast<Bytef*>(slice.deflated.data());
  z.avail_out = static_cast<uInt>(slice.deflated.size());
  const int rc = deflate(&z, last ? Z_FINISH : Z_SYNC_FLUSH);
  slice.deflated.resize(z.total_out);
  const bool whole = z.avail_in == 0 && (last ? rc == Z_STREAM_END : rc == Z_OK);
  deflateEnd(&z);
  if (!whole) throw std::runtime_error("gzip: deflate failed");
  return slice;
}

void append_le32(std::string& out, uLong value) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

std::string gzip_in_parts(std::string_view data, int level, std::size_t parts) {
  parts = std::min(parts, data.size() / MIN_SLICE);
  if (parts <= 1) return gzip(data, level);
  const std::size_t step = (data.size() + parts - 1) / parts;
  std::vector<std::future<Slice>> later;
  for (std::size_t p = 1; p < parts; ++p) {
    const std::size_t begin = p * step;
    const std::size_t size = std::min(step, data.size() - begin);
    const bool last = p + 1 == parts;
    auto work = [data, begin, size, level, last] {
      return deflate_slice(data, begin, size, level, last);
    };
    try {
      later.push_back(std::async(std::launch::async, work));
    } catch (const std::system_error&) {  // no thread to be had: this one does it
      later.push_back(std::async(std::launch::deferred, work));
    }
  }
  const Slice first = deflate_slice(data, 0, step, level, false);
  // RFC 1952: magic, deflate, no flags, no time, no extra flags, Unix; the slices; CRC-32 and size.
  std::string out("\x1f\x8b\x08\x00\x00\x00\x00\x00\x00\x03", 10);
  out += first.deflated;
  uLong crc = first.crc;
  for (auto& part : later) {
    const Slice slice = part.get();
    out += slice.deflated;
    crc = crc32_combine(crc, slice.crc, static_cast<z_off_t>(slice.size));
  }
  append_le32(out, crc);
  append_le32(out, static_cast<uLong>(data.size() & 0xFFFFFFFFu));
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
