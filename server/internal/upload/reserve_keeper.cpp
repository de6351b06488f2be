#include "server/internal/upload/reserve_keeper.h"

#include <system_error>

#include "server/internal/upload/partial_uploads.h"
#include "server/internal/upload/received_file.h"
#include "server/internal/upload/received_folder.h"

namespace tolvane::detail {

ReserveKeeper::ReserveKeeper(ReceivedFolder& folder, PartialUploads& partials,
                             std::optional<std::uint64_t> setting)
    : folder_(folder), partials_(partials), setting_(setting) {}

bool ReserveKeeper::body_fits(std::uint64_t length) {
  const auto room = folder_.room(setting_);
  return !room || length <= *room || partials_.could_fit(length);
}

bool ReserveKeeper::take(int folder_fd, std::uint64_t bytes) {
  // The room is shared by every upload into the folder and read from the file system at most
  // every DiskRoom::FRESH, so a write seldom needs a system call for it.
  DiskRoom& room = folder_.disk_room();
  if (room.take(folder_fd, bytes, setting_)) return true;
  // At the reserve: idle partials give way to an upload that is sending now, and the room is
  // read again.
  return partials_.reclaim(bytes) && room.take(folder_fd, bytes, setting_);
}

WriteResult ReserveKeeper::write(ReceivedFile& file, std::string_view bytes) {
  try {
    if (!take(file.folder_fd(), bytes.size())) return WriteResult::reserve_reached();
    file.write(bytes);
  } catch (const std::system_error& e) {
    return WriteResult::failed(e.code());
  }
  return {};
}

}  // namespace tolvane::detail
