/*
 * Streams bytes into a temp file opened inside the target folder and makes it visible under its
 * final name only at the end. The constructor opens the folder, then the temp, and new names are
 * resolved against that folder descriptor. After any number of write() calls, commit() syncs the
 * data, claims a name and syncs the folder, in that order. The destructor goes by committed_,
 * claimed_ and hidden_name_ to decide what to remove.
 */
#include "received_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <random>
#include <system_error>

#include "file_naming.h"

namespace tolvane::detail {

namespace {

// Writeback is started every few MiB so the final fsync has little left to do.
constexpr std::uint64_t WRITEBACK_STEP = 8u << 20;

// Reads errno on entry, so no call that may change it can come between the failure and this.
[[noreturn]] void throw_errno(const char* what) {
  throw std::system_error(errno, std::system_category(), what);
}

std::string random_suffix() {
  static constexpr char ALPHABET[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  thread_local std::mt19937 rng{std::random_device{}()};
  // Both bounds are inclusive and sizeof counts the closing NUL: 37 - 2 = 35, the index of '9'.
  std::uniform_int_distribution<std::size_t> pick(0, sizeof(ALPHABET) - 2);
  std::string out(6, 'x');
  for (char& c : out) c = ALPHABET[pick(rng)];
  return out;
}

}  // namespace

ReceivedFile::ReceivedFile(const std::filesystem::path& dir, TempKind prefer) : dir_(dir) {
  dir_fd_ = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir_fd_ < 0) throw_errno("open received folder");
  if (prefer == TempKind::Unnamed) {
    // O_EXCL must stay out of these flags: with O_TMPFILE it would forbid the linkat() in claim().
    fd_ = ::openat(dir_fd_, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0644);
    // These three errors mean O_TMPFILE is not supported here, so fd_ stays negative and the
    // hidden temp is tried; others end construction.
    if (fd_ < 0 && errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) {
      // close() may overwrite errno. The folder is closed by hand because a throwing constructor
      // never reaches the destructor.
      int err = errno;
      ::close(dir_fd_);
      throw std::system_error(err, std::system_category(), "create temp file");
    }
  }
  if (fd_ < 0) {
    kind_ = TempKind::Hidden;
    // A taken name gets a fresh suffix; the 101st collision, at attempt 100, throws.
    for (int attempt = 0; fd_ < 0; ++attempt) {
      std::string name = ".tolvane-" + random_suffix() + ".part";
      fd_ = ::openat(dir_fd_, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
      if (fd_ >= 0) {
        hidden_name_ = std::move(name);
      } else if (errno != EEXIST || attempt >= 100) {
        int err = errno;
        ::close(dir_fd_);
        throw std::system_error(err, std::system_category(), "create temp file");
      }
    }
  }
}

ReceivedFile::~ReceivedFile() {
  // Unlinking needs dir_fd_, so it comes before the closes.
  if (!committed_) {
    remove_claimed();
    if (!hidden_name_.empty()) ::unlinkat(dir_fd_, hidden_name_.c_str(), 0);
  }
  if (fd_ >= 0) ::close(fd_);
  if (dir_fd_ >= 0) ::close(dir_fd_);
}

void ReceivedFile::write(std::string_view data) {
  while (!data.empty()) {
    ssize_t n = ::write(fd_, data.data(), data.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      throw_errno("write received file");
    }
    data.remove_prefix(static_cast<std::size_t>(n));
    written_ += static_cast<std::uint64_t>(n);
  }
  // With 5 MiB writes, the second brings the gap to 10 MiB, so bytes 0 to 10 MiB start out and the
  // next round comes at 20.
  if (written_ - synced_ >= WRITEBACK_STEP) {
    // Only starts writeback; errors show up again at the fsync in commit().
    ::sync_file_range(fd_, static_cast<off_t>(synced_), static_cast<off_t>(written_ - synced_),
                      SYNC_FILE_RANGE_WRITE);
    synced_ = written_;
  }
}

bool ReceivedFile::set_direct_io(bool on) {
  const int flags = ::fcntl(fd_, F_GETFL);
  if (flags < 0) return false;
  return ::fcntl(fd_, F_SETFL, on ? (flags | O_DIRECT) : (flags & ~O_DIRECT)) == 0;
}

// False means only that the name is taken; other failures throw.
bool ReceivedFile::claim(const std::string& name) {
  if (kind_ == TempKind::Unnamed) {
    // linkat(fd, "", AT_EMPTY_PATH) needs CAP_DAC_READ_SEARCH; the /proc link does not.
    std::string self = "/proc/self/fd/" + std::to_string(fd_);
    if (::linkat(AT_FDCWD, self.c_str(), dir_fd_, name.c_str(), AT_SYMLINK_FOLLOW) == 0)
      return true;
    if (errno == EEXIST) return false;
    throw_errno("name received file");
  }
  if (::renameat2(dir_fd_, hidden_name_.c_str(), dir_fd_, name.c_str(), RENAME_NOREPLACE) == 0) {
    // The temp name is gone, so the destructor must not try to unlink it.
    hidden_name_.clear();
    return true;
  }
  if (errno == EEXIST) return false;
  if (errno != EINVAL && errno != ENOSYS) throw_errno("name received file");
  // No RENAME_NOREPLACE here: link() is exclusive too, then the temp name goes.
  if (::linkat(dir_fd_, hidden_name_.c_str(), dir_fd_, name.c_str(), 0) != 0) {
    if (errno == EEXIST) return false;
    throw_errno("name received file");
  }
  ::unlinkat(dir_fd_, hidden_name_.c_str(), 0);
  hidden_name_.clear();
  return true;
}

void ReceivedFile::remove_claimed() {
  if (!claimed_.empty()) ::unlinkat(dir_fd_, claimed_.c_str(), 0);
  claimed_.clear();
}

ReceivedFile::Saved ReceivedFile::commit(std::string_view reduced_name) {
  // Synced before naming, so a name never appears for data still unwritten.
  if (::fsync(fd_) != 0) throw_errno("sync received file");
  claimed_ = claim_free_name(reduced_name, [this](const std::string& name) { return claim(name); });
  // Past this point a failure removes the claimed name again (the destructor does).
  if (::fsync(dir_fd_) != 0) throw_errno("sync received folder");
  struct stat st {};
  if (::fstat(fd_, &st) != 0) throw_errno("stat received file");
  committed_ = true;
  Saved saved;
  saved.name = claimed_;
  saved.path = dir_ / claimed_;
  saved.size = static_cast<std::uint64_t>(st.st_size);
  return saved;
}

}  // namespace tolvane::detail
