#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// gzip for the answers that are text and worth it: the phone page and the list of shares.
namespace tolvane::detail {

// zlib's levels: the page is compressed once with the best, the list on each request with
// the fastest, which already takes a list of names and sizes to about a fifth.
inline constexpr int GZIP_BEST = 9;
inline constexpr int GZIP_FAST = 1;

// `data` as one gzip member (RFC 1952). Throws std::runtime_error only if zlib fails.
std::string gzip(std::string_view data, int level);

// The same gzip member, made in up to `parts` slices on threads of their own (each slice
// primed with the 32 KiB before it, so the text compresses as well as in one piece), for a
// large answer made on every request. Small data, or parts <= 1, is compressed in one piece.
std::string gzip_in_parts(std::string_view data, int level, std::size_t parts);

// True when an Accept-Encoding value allows gzip (RFC 9110 section 12.5.3): "gzip", "x-gzip"
// or "*" with a q-value above 0, names in any case. "gzip;q=0" refuses it, and so does "*"
// beside an explicit "gzip;q=0".
bool accepts_gzip(std::string_view accept_encoding);

}  // namespace tolvane::detail
