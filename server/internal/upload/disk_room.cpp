/*
 * Answers how much may still be written from a cached fstatvfs reading less a running count; one
 * mutex covers both, so take() checks and counts in a single locked step.
 */
#include "server/internal/upload/disk_room.h"

#include <cerrno>
#include <system_error>

#include "core/mutex_lock.h"
#include "server/internal/upload/disk_reserve.h"

namespace tolvane::detail {

std::uint64_t DiskRoom::room_locked(int fd, std::optional<std::uint64_t> setting) {
  const auto now = std::chrono::steady_clock::now();
  if (!read_ || now - read_at_ >= FRESH) {
    struct statvfs fs {};
    if (::fstatvfs(fd, &fs) != 0)
      throw std::system_error(errno, std::system_category(), "free space of the received folder");
    // Stored only after a successful call, so a failed one leaves the earlier reading and count
    // intact.
    fs_ = fs;
    read_at_ = now;
    read_ = true;
    taken_ = 0;
  }
  const std::uint64_t room = room_above_reserve(fs_, setting);
  // A call with a larger reserve can find room below taken_: room 4 with 10 taken gives 0, where
  // the unsigned subtraction would wrap.
  return room > taken_ ? room - taken_ : 0;
}

std::uint64_t DiskRoom::room(int fd, std::optional<std::uint64_t> setting) {
  MutexLock lock(mutex_);
  return room_locked(fd, setting);
}

bool DiskRoom::take(int fd, std::uint64_t bytes, std::optional<std::uint64_t> setting) {
  MutexLock lock(mutex_);
  if (bytes > room_locked(fd, setting)) {
    // A refusal is never made on an old reading: room freed since (a partial given up, a
    // file deleted) counts.
    read_ = false;
    if (bytes > room_locked(fd, setting)) return false;
  }
  taken_ += bytes;
  return true;
}

}  // namespace tolvane::detail
