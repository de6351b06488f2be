#pragma once

#include <cstdint>
#include <string>

// How a received file's bytes are held before it has a name: an unnamed temp file (O_TMPFILE)
// in the received folder, else a hidden ".tolvane-XXXXXX.part" file locked while open (the
// start-up clean-up, stale_temps.h, removes only unlocked ones), or a resumable upload's
// partial (partial_uploads.h), locked the same way.
namespace tolvane::detail {

// A file opened for writing in a folder: its descriptor and, unless it is unnamed, its name.
struct OpenTemp {
  int fd = -1;
  std::string hidden_name;  // "" for an unnamed temp
  std::uint64_t size = 0;   // the bytes it holds already (a partial's)
};

// A new temp in the folder `dir_fd`: unnamed where the file system has O_TMPFILE and
// `allow_unnamed`, else hidden. Throws std::system_error with the OS's error.
OpenTemp open_temp(int dir_fd, bool allow_unnamed);

// The partial `name` in the folder `dir_fd`, made when missing, locked and positioned at its
// end. Throws std::system_error: EBUSY when another upload holds it.
OpenTemp open_partial(int dir_fd, const std::string& name);

}  // namespace tolvane::detail
