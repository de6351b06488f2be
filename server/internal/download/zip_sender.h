#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "server/internal/download/zip_layout.h"

namespace tolvane::detail {

class Exchange;

// Where a file member's bytes come from, and what the file looked like when the archive was
// planned: a file that differs when its turn comes, or changes while it is read, ends the
// answer short.
struct ZipSource {
  std::string path;           // native path of the file; unused for a folder
  std::size_t share = 0;      // which of the caller's shares the member belongs to
  std::int64_t mtime_ns = 0;  // modification time when planned, nanoseconds since the epoch
};

// Sends the archive `layout` describes as the body after a header already sent with
// Content-Length layout.total_size(): each member's local header, its data from sources[i]
// (sent by the kernel while a helper thread computes its CRC-32), its data descriptor, then
// the central directory. Memory stays within one step's buffer and a few headers however
// large the files or the archive. `check(share)` runs before each member and between steps, and
// throws to end the answer short (a share withdrawn). Throws std::runtime_error when a file
// cannot be opened, is no longer the file planned (size or time), or changes while it is
// read; the connection then ends short, so the phone never keeps an archive whose contents
// differ from the files.
void send_zip(Exchange& ex, const ZipLayout& layout, const std::vector<ZipSource>& sources,
              const std::function<void(std::size_t share)>& check);

}  // namespace tolvane::detail
