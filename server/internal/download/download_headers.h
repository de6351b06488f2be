#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Header values of the download answer: Content-Disposition, Content-Type and single byte
// ranges. All functions are pure and may be called from any thread.
namespace tolvane {

// Content-Disposition value for an attachment named `name` (RFC 6266):
//   attachment; filename="<ASCII fallback>"; filename*=UTF-8''<RFC 5987 percent-encoding>
// The fallback keeps printable ASCII but for '"', '\' and '%', which become '_', as does every
// control character and every non-ASCII character (one '_' each); filename* percent-encodes
// every byte outside RFC 5987 attr-char, after invalid UTF-8 is replaced by U+FFFD. Nothing
// in a name can therefore end the value or the header line. An empty name gives
// `attachment; filename="download"`.
std::string content_disposition(std::string_view name);

// A well-known MIME type for the extension of `name` (after its last dot, in any letter
// case): images, audio, video, documents, archives, APKs; text types carry
// "; charset=utf-8". Anything else gives "application/octet-stream".
std::string content_type_for(std::string_view name);

struct ByteRange {
  std::uint64_t first;
  std::uint64_t last;  // inclusive; first <= last < size
};

enum class RangeResult {
  None,           // no usable Range header: send the whole file (200)
  Satisfiable,    // send `out` (206)
  Unsatisfiable,  // 416 with Content-Range: bytes */size
};

// Parses one Range header value, "bytes=a-b", "bytes=a-" or "bytes=-n" (unit in any case,
// spaces around the range allowed), against a file of `size` bytes. A last position past the
// end is clamped to size - 1. Several ranges, an unknown unit or malformed text give None (RFC
// 9110 lets a server ignore Range); a first position at or past the end, a suffix of 0 bytes
// and any range of an empty file give Unsatisfiable. `out` is written only on Satisfiable.
RangeResult parse_range(std::string_view header, std::uint64_t size, ByteRange& out);

}  // namespace tolvane
