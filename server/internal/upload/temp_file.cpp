#include "server/internal/upload/temp_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <random>
#include <system_error>

#include "server/internal/upload/stale_temps.h"

namespace tolvane::detail {

namespace {

[[noreturn]] void throw_errno(const char* what) {
  throw std::system_error(errno, std::system_category(), what);
}

std::string random_suffix() {
  static constexpr char ALPHABET[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  thread_local std::mt19937 rng{std::random_device{}()};
  std::uniform_int_distribution<std::size_t> pick(0, sizeof(ALPHABET) - 2);
  std::string out(TEMP_RANDOM_LENGTH, 'x');
  for (char& c : out) c = ALPHABET[pick(rng)];
  return out;
}

// Locks a new hidden temp until it is closed: the start-up clean-up (remove_stale_temps)
// leaves a locked temp alone, so only the temps of a killed run go. True when the clean-up
// took this one in the instant before the lock; the caller then tries a fresh name.
bool lost_to_clean_up(int fd) {
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) return errno == EWOULDBLOCK;  // no flock here: go on
  struct stat st {};
  return ::fstat(fd, &st) == 0 && st.st_nlink == 0;
}

}  // namespace

OpenTemp open_temp(int dir_fd, bool allow_unnamed) {
  OpenTemp temp;
  if (allow_unnamed) {
    temp.fd = ::openat(dir_fd, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0644);
    if (temp.fd >= 0) return temp;
    if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) throw_errno("create temp file");
  }
  for (int attempt = 0;; ++attempt) {
    std::string name = std::string(TEMP_PREFIX) + random_suffix() + std::string(TEMP_SUFFIX);
    temp.fd = ::openat(dir_fd, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (temp.fd < 0) {
      if (errno == EEXIST && attempt < 100) continue;
      throw_errno("create temp file");
    }
    if (lost_to_clean_up(temp.fd)) {
      ::close(temp.fd);
      continue;
    }
    temp.hidden_name = std::move(name);
    return temp;
  }
}

OpenTemp open_partial(int dir_fd, const std::string& name) {
  for (;;) {
    const int fd =
        ::openat(dir_fd, name.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    struct stat st {};
    if (fd < 0 || ::fstat(fd, &st) != 0) {
      const int err = errno;
      if (fd >= 0) ::close(fd);
      throw std::system_error(err, std::system_category(), "open partial upload");
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
      ::close(fd);
      throw std::system_error(EBUSY, std::system_category(), "partial upload held elsewhere");
    }
    if (::fstat(fd, &st) == 0 && st.st_nlink == 0) {  // removed in the instant before the lock
      ::close(fd);
      continue;
    }
    const auto size = static_cast<std::uint64_t>(st.st_size);
    if (::lseek(fd, static_cast<off_t>(size), SEEK_SET) < 0) {
      const int err = errno;
      ::close(fd);
      throw std::system_error(err, std::system_category(), "open partial upload");
    }
    return {fd, name, size};
  }
}

}  // namespace tolvane::detail
