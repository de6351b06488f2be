#include "server/internal/upload/received_folder.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "core/mutex_lock.h"

namespace tolvane::detail {

namespace {

// Opens the folder; one that was removed while the program runs is made again, with any
// missing parents, as at start. -1 with errno set when it can be neither opened nor made.
int open_or_make(const std::filesystem::path& dir) {
  int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0 || errno != ENOENT) return fd;
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  return ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

}  // namespace

ReceivedFolder::Open::Open(int fd, const struct stat& st)
    : fd_(fd),
      dev_(st.st_dev),
      ino_(st.st_ino),
      sync_([fd] { return ::fsync(fd) == 0 ? 0 : errno; }),
      taken_names_(fd) {}

ReceivedFolder::Open::~Open() { ::close(fd_); }

ReceivedFolder::ReceivedFolder(std::filesystem::path dir) : dir_(std::move(dir)) {}

std::shared_ptr<ReceivedFolder::Open> ReceivedFolder::held() {
  MutexLock lock(mutex_);
  return open_;
}

std::shared_ptr<ReceivedFolder::Open> ReceivedFolder::open() {
  std::shared_ptr<Open> held_now = held();
  struct stat st {};
  if (held_now && ::stat(dir_.c_str(), &st) == 0 && held_now->is(st)) return held_now;
  // Never opened, or removed, renamed or replaced since: the folder now at the path.
  const int fd = open_or_make(dir_);
  if (fd < 0 || ::fstat(fd, &st) != 0) {
    const int err = errno;
    if (fd >= 0) ::close(fd);
    throw std::system_error(err, std::system_category(), "open received folder");
  }
  auto fresh = std::make_shared<Open>(fd, st);
  MutexLock lock(mutex_);
  open_ = fresh;
  return fresh;
}

std::optional<std::uint64_t> ReceivedFolder::room(std::optional<std::uint64_t> setting) {
  try {
    std::shared_ptr<Open> folder = held();
    if (!folder) folder = open();
    return room_.room(folder->fd(), setting);
  } catch (const std::system_error&) {
    return std::nullopt;
  }
}

}  // namespace tolvane::detail
