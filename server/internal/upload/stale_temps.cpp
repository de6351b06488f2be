#include "server/internal/upload/stale_temps.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace tolvane::detail {

bool is_temp_name(std::string_view name) {
  if (name.size() != TEMP_PREFIX.size() + TEMP_RANDOM_LENGTH + TEMP_SUFFIX.size()) return false;
  if (!name.starts_with(TEMP_PREFIX) || !name.ends_with(TEMP_SUFFIX)) return false;
  for (char c : name.substr(TEMP_PREFIX.size(), TEMP_RANDOM_LENGTH))
    if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
  return true;
}

std::size_t remove_stale_temps(const std::filesystem::path& dir) noexcept {
  int dir_fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir_fd < 0) return 0;
  // The names first, then the removals: unlinking while readdir runs may skip entries.
  std::vector<std::string> names;
  try {
    const int list_fd = ::dup(dir_fd);
    if (DIR* listing = list_fd < 0 ? nullptr : ::fdopendir(list_fd)) {
      while (const dirent* entry = ::readdir(listing))
        if (is_temp_name(entry->d_name)) names.emplace_back(entry->d_name);
      ::closedir(listing);
    } else if (list_fd >= 0) {
      ::close(list_fd);
    }
  } catch (...) {
    // out of memory: remove what was found so far
  }
  std::size_t removed = 0;
  for (const std::string& name : names) {
    // O_NOFOLLOW and the regular-file check: a link or folder of that name is not ours.
    int fd = ::openat(dir_fd, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat st {};
    // Held by a live upload when the lock is refused; removed while this lock is held, so an
    // upload cannot start on it in between (a new temp always gets a fresh name anyway).
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
        ::unlinkat(dir_fd, name.c_str(), 0) == 0)
      ++removed;
    ::close(fd);
  }
  ::close(dir_fd);
  return removed;
}

}  // namespace tolvane::detail
