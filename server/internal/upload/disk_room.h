#pragma once

#include <sys/statvfs.h>

#include <chrono>
#include <cstdint>
#include <optional>

#include "core/mutex.h"

namespace tolvane::detail {

// What the uploads into one folder may still write above the disk reserve (disk_reserve.h).
// The file system is asked at most once per FRESH; in between, the bytes every upload takes
// are counted off the last reading, so uploads at once cannot together pass the reserve. Space
// others free or use shows at the next reading. Any thread.
class DiskRoom {
 public:
  static constexpr std::chrono::milliseconds FRESH{100};

  // The bytes above the reserve (nullopt setting: the default rule) on the file system of the
  // folder `fd`, as of a reading at most FRESH old, less what take() took since. Throws
  // std::system_error when the file system cannot be read.
  std::uint64_t room(int fd, std::optional<std::uint64_t> setting);

  // Counts `bytes` off the room and returns true, or returns false, taking nothing, when they
  // do not fit in a reading made for this call. Throws like room().
  bool take(int fd, std::uint64_t bytes, std::optional<std::uint64_t> setting);

 private:
  std::uint64_t room_locked(int fd, std::optional<std::uint64_t> setting) REQUIRES(mutex_);

  Mutex mutex_;
  std::chrono::steady_clock::time_point read_at_ GUARDED_BY(mutex_);
  bool read_ GUARDED_BY(mutex_) = false;
  struct statvfs fs_ GUARDED_BY(mutex_) {};     // the last reading
  std::uint64_t taken_ GUARDED_BY(mutex_) = 0;  // bytes since it
};

}  // namespace tolvane::detail
