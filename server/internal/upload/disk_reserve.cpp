/*
 * Turns statvfs block counts into bytes to keep free and bytes still writable.
 */
#include "server/internal/upload/disk_reserve.h"

#include <algorithm>

namespace tolvane::detail {

std::uint64_t disk_reserve(const struct statvfs& fs, std::optional<std::uint64_t> setting) {
  if (setting) return *setting;
  const std::uint64_t size = static_cast<std::uint64_t>(fs.f_blocks) * fs.f_frsize;
  // A 50 GiB file system keeps 512 MiB; the bounds take over below 6.25 GiB and above 100 GiB.
  return std::clamp(size / 100, MIN_DISK_RESERVE, MAX_DISK_RESERVE);
}

std::uint64_t room_above_reserve(const struct statvfs& fs, std::optional<std::uint64_t> setting) {
  const std::uint64_t available = static_cast<std::uint64_t>(fs.f_bavail) * fs.f_frsize;
  const std::uint64_t reserve = disk_reserve(fs, setting);
  // Compared first, since the unsigned difference would wrap to a huge room.
  return available > reserve ? available - reserve : 0;
}

}  // namespace tolvane::detail
