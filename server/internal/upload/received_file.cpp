#include "server/internal/upload/received_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <random>
#include <system_error>

#include "server/internal/upload/file_naming.h"
#include "server/internal/upload/stale_temps.h"

namespace tolvane::detail {

namespace {

// Writeback is started every few MiB so the final fsync has little left to do.
constexpr std::uint64_t WRITEBACK_STEP = 8u << 20;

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

ReceivedFile::ReceivedFile(ReceivedFolder& folder, TempKind prefer)
    : home_(folder), dir_(folder.path()), folder_(folder.open()), dir_fd_(folder_->fd()) {
  create_temp(prefer);
}

ReceivedFile::ReceivedFile(const std::filesystem::path& dir, TempKind prefer)
    : own_folder_(std::make_unique<ReceivedFolder>(dir)),
      home_(*own_folder_),
      dir_(dir),
      folder_(home_.open()),
      dir_fd_(folder_->fd()) {
  create_temp(prefer);
}

void ReceivedFile::create_temp(TempKind prefer) {
  if (prefer == TempKind::Unnamed) {
    fd_ = ::openat(dir_fd_, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0644);
    if (fd_ < 0 && errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
      throw_errno("create temp file");
  }
  if (fd_ < 0) {
    kind_ = TempKind::Hidden;
    for (int attempt = 0; fd_ < 0; ++attempt) {
      std::string name = std::string(TEMP_PREFIX) + random_suffix() + std::string(TEMP_SUFFIX);
      fd_ = ::openat(dir_fd_, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
      if (fd_ < 0) {
        if (errno == EEXIST && attempt < 100) continue;
        throw_errno("create temp file");
      }
      if (lost_to_clean_up(fd_)) {
        ::close(fd_);
        fd_ = -1;
        continue;
      }
      hidden_name_ = std::move(name);
    }
  }
}

ReceivedFile::ReceivedFile(ReceivedFolder& folder, const Partial& partial)
    : home_(folder),
      dir_(folder.path()),
      folder_(folder.open()),
      dir_fd_(folder_->fd()),
      kind_(TempKind::Hidden),
      keep_on_failure_(true) {
  for (;;) {
    fd_ =
        ::openat(dir_fd_, partial.name.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    struct stat st {};
    if (fd_ < 0 || ::fstat(fd_, &st) != 0) {
      const int err = errno;
      if (fd_ >= 0) ::close(fd_);
      throw std::system_error(err, std::system_category(), "open partial upload");
    }
    if (::flock(fd_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
      ::close(fd_);
      throw std::system_error(EBUSY, std::system_category(), "partial upload held elsewhere");
    }
    if (::fstat(fd_, &st) == 0 && st.st_nlink == 0) {  // removed in the instant before the lock
      ::close(fd_);
      continue;
    }
    written_ = synced_ = static_cast<std::uint64_t>(st.st_size);
    if (::lseek(fd_, static_cast<off_t>(written_), SEEK_SET) < 0) {
      const int err = errno;
      ::close(fd_);
      throw std::system_error(err, std::system_category(), "open partial upload");
    }
    hidden_name_ = partial.name;
    return;
  }
}

ReceivedFile::~ReceivedFile() {
  if (!committed_) {
    remove_claimed();
    if (!hidden_name_.empty() && !keep_on_failure_) ::unlinkat(dir_fd_, hidden_name_.c_str(), 0);
  }
  if (fd_ >= 0) ::close(fd_);
}

void ReceivedFile::discard() {
  if (!hidden_name_.empty() && !committed_) ::unlinkat(dir_fd_, hidden_name_.c_str(), 0);
  hidden_name_.clear();
}

std::uint64_t ReceivedFile::sync() {
  if (::fsync(fd_) != 0) throw_errno("sync partial upload");
  return written_;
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

void ReceivedFile::set_modified_time(std::chrono::system_clock::time_point when) noexcept {
  using namespace std::chrono;
  const auto since_epoch = duration_cast<nanoseconds>(when.time_since_epoch()).count();
  timespec times[2] = {};
  times[0].tv_nsec = UTIME_OMIT;
  times[1].tv_sec = static_cast<time_t>(since_epoch / 1000000000);
  times[1].tv_nsec = static_cast<long>(since_epoch % 1000000000);
  ::futimens(fd_, times);
}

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

std::vector<std::uint64_t> ReceivedFile::taken_candidates(std::string_view reduced_name) const {
  // Only when the wanted name is taken: one read of the folder instead of one failed claim per
  // taken name, since with thousands of photos named alike trying each candidate in turn grew
  // with the square of their number. A free name never reads the folder, which grows for years.
  std::vector<std::uint64_t> taken;
  const NameParts parts = split_name(reduced_name);
  const int fd = ::openat(dir_fd_, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  DIR* listing = fd < 0 ? nullptr : ::fdopendir(fd);
  if (listing == nullptr) {  // the claims alone then find the free name
    if (fd >= 0) ::close(fd);
    return taken;
  }
  while (const dirent* entry = ::readdir(listing))
    if (auto n = candidate_number(parts, entry->d_name)) taken.push_back(*n);
  ::closedir(listing);
  std::sort(taken.begin(), taken.end());
  return taken;
}

bool ReceivedFile::folder_still_at_path() const {
  struct stat named {};
  return ::stat(dir_.c_str(), &named) == 0 && folder_->is(named);
}

void ReceivedFile::reopen_removed_folder() {
  struct stat held {};
  if (kind_ != TempKind::Unnamed || ::fstat(dir_fd_, &held) != 0 || held.st_nlink != 0) return;
  // The folder was removed during the upload; an unnamed temp can still be named in a new one.
  folder_ = home_.open();
  dir_fd_ = folder_->fd();
}

std::filesystem::path ReceivedFile::held_folder_path() const {
  // Renamed during the upload: the file was named in the folder held open, wherever it is now.
  std::error_code ec;
  auto real = std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(dir_fd_), ec);
  return ec ? dir_ : real;
}

ReceivedFile::Saved ReceivedFile::commit(std::string_view reduced_name) {
  if (::fsync(fd_) != 0) throw_errno("sync received file");
  // One look at the path tells whether the folder held open is still there, as it nearly
  // always is; only when it is not is it asked whether it was removed or moved.
  bool in_place = folder_still_at_path();
  if (!in_place) {
    reopen_removed_folder();
    in_place = folder_still_at_path();
  }
  claimed_ = claim_free_name(
      reduced_name, [this](const std::string& name) { return claim(name); },
      [this, reduced_name] { return taken_candidates(reduced_name); });
  // Past this point a failure removes the claimed name again (the destructor does).
  try {
    folder_->sync();
  } catch (const std::system_error& e) {
    throw std::system_error(e.code(), "sync received folder");
  }
  committed_ = true;
  Saved saved;
  saved.name = claimed_;
  saved.path = (in_place ? dir_ : held_folder_path()) / claimed_;
  saved.size = written_;  // every byte went through write(), and is on disk since the fsync
  return saved;
}

}  // namespace tolvane::detail
