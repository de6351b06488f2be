#include "server/internal/upload/name_claim.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <system_error>

#include "server/internal/upload/file_naming.h"

namespace tolvane::detail {

namespace {

[[noreturn]] void throw_errno(const char* what) {
  throw std::system_error(errno, std::system_category(), what);
}

}  // namespace

bool claim_name(int dir_fd, int fd, std::string& hidden_name, const std::string& name) {
  if (hidden_name.empty()) {
    // linkat(fd, "", AT_EMPTY_PATH) needs CAP_DAC_READ_SEARCH; the /proc link does not.
    std::string self = "/proc/self/fd/" + std::to_string(fd);
    if (::linkat(AT_FDCWD, self.c_str(), dir_fd, name.c_str(), AT_SYMLINK_FOLLOW) == 0) return true;
    if (errno == EEXIST) return false;
    throw_errno("name received file");
  }
  if (::renameat2(dir_fd, hidden_name.c_str(), dir_fd, name.c_str(), RENAME_NOREPLACE) == 0) {
    hidden_name.clear();
    return true;
  }
  if (errno == EEXIST) return false;
  if (errno != EINVAL && errno != ENOSYS) throw_errno("name received file");
  // No RENAME_NOREPLACE here: link() is exclusive too, then the temp name goes.
  if (::linkat(dir_fd, hidden_name.c_str(), dir_fd, name.c_str(), 0) != 0) {
    if (errno == EEXIST) return false;
    throw_errno("name received file");
  }
  ::unlinkat(dir_fd, hidden_name.c_str(), 0);
  hidden_name.clear();
  return true;
}

std::vector<std::uint64_t> taken_candidates(int dir_fd, std::string_view reduced_name) {
  // Only when the wanted name is taken: one read of the folder instead of one failed claim per
  // taken name, since with thousands of photos named alike trying each candidate in turn grew
  // with the square of their number. A free name never reads the folder, which grows for years.
  std::vector<std::uint64_t> taken;
  const NameParts parts = split_name(reduced_name);
  const int fd = ::openat(dir_fd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  DIR* listing = fd < 0 ? nullptr : ::fdopendir(fd);
  if (listing == nullptr) {
    if (fd >= 0) ::close(fd);
    return taken;
  }
  while (const dirent* entry = ::readdir(listing))
    if (auto n = candidate_number(parts, entry->d_name)) taken.push_back(*n);
  ::closedir(listing);
  std::sort(taken.begin(), taken.end());
  return taken;
}

}  // namespace tolvane::detail
