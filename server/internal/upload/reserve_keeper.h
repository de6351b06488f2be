#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "server/internal/upload/write_result.h"

namespace tolvane::detail {

class PartialUploads;
class ReceivedFile;
class ReceivedFolder;

// The disk reserve (disk_reserve.h) as the uploads into the received folder keep it: a body
// is refused up front when it could not fit, and every write takes its bytes from the
// folder's DiskRoom first. At the reserve, idle partials give way to an upload that is sending
// now. Any thread.
class ReserveKeeper {
 public:
  // `setting`: the reserve setting (nullopt: the default rule). Both outlive the keeper.
  ReserveKeeper(ReceivedFolder& folder, PartialUploads& partials,
                std::optional<std::uint64_t> setting);

  // False when a body of `length` bytes would leave less than the reserve free even once idle
  // partials gave way to it. A folder that cannot be measured (gone, say) is judged by the
  // writes themselves.
  bool body_fits(std::uint64_t length);

  // Takes room for `bytes` about to be written into the folder opened as `folder_fd`, making
  // room from idle partials when the reserve is reached; false, taking nothing, when they still
  // do not fit. Throws std::system_error when the file system cannot be read.
  bool take(int folder_fd, std::uint64_t bytes);

  // Appends the bytes to `file` once their room is taken: none of them when the reserve is
  // reached, and the OS's error when the room cannot be read or the write fails.
  WriteResult write(ReceivedFile& file, std::string_view bytes);

 private:
  ReceivedFolder& folder_;
  PartialUploads& partials_;
  const std::optional<std::uint64_t> setting_;
};

}  // namespace tolvane::detail
