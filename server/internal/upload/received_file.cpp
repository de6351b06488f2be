#include "server/internal/upload/received_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <system_error>

#include "server/internal/upload/file_naming.h"
#include "server/internal/upload/modified_time.h"
#include "server/internal/upload/name_claim.h"
#include "server/internal/upload/temp_file.h"

namespace tolvane::detail {

namespace {

// Writeback is started every few MiB so the final fsync has little left to do.
constexpr std::uint64_t WRITEBACK_STEP = 8u << 20;

[[noreturn]] void throw_errno(const char* what) {
  throw std::system_error(errno, std::system_category(), what);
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
  OpenTemp temp = open_temp(dir_fd_, prefer == TempKind::Unnamed);
  fd_ = temp.fd;
  hidden_name_ = std::move(temp.hidden_name);
  kind_ = hidden_name_.empty() ? TempKind::Unnamed : TempKind::Hidden;
}

ReceivedFile::ReceivedFile(ReceivedFolder& folder, const Partial& partial)
    : home_(folder),
      dir_(folder.path()),
      folder_(folder.open()),
      dir_fd_(folder_->fd()),
      kind_(TempKind::Hidden),
      keep_on_failure_(true) {
  OpenTemp opened = open_partial(dir_fd_, partial.name);
  fd_ = opened.fd;
  hidden_name_ = std::move(opened.hidden_name);
  written_ = synced_ = opened.size;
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
  detail::set_modified_time(fd_, when);
}

void ReceivedFile::remove_claimed() {
  if (!claimed_.empty()) ::unlinkat(dir_fd_, claimed_.c_str(), 0);
  claimed_.clear();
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
  // Once the wanted name is found taken, every candidate met taken after it, and the one
  // claimed, is told to what the folder's last read found, so that the next copy of the name
  // starts past them without reading the folder again. A free name touches none of this.
  TakenNames& known = folder_->taken_names();
  std::optional<NameParts> parts;  // set once the taken candidates were asked for
  auto try_claim = [&](const std::string& name) {
    const bool claimed = claim_name(dir_fd_, fd_, hidden_name_, name);
    if (parts)
      if (auto n = candidate_number(*parts, name)) known.add(reduced_name, *n);
    return claimed;
  };
  claimed_ = claim_free_name(reduced_name, try_claim, [&] {
    parts = split_name(reduced_name);
    return known.taken(reduced_name, [&] { return taken_candidates(dir_fd_, reduced_name); });
  });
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
