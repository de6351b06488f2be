/*
 * Keeps one small text file per finished upload, the size on its first line and the name on its
 * second, and reads it back by id. The file's modification time is the only clock, so writing an
 * id again restarts its lifetime. Expired files go in the constructor, in a sweep that remember()
 * starts when one is due, and in find() for the id asked about. No lock is taken: threads share
 * the folder and the atomic next_sweep_.
 */
#include "server/internal/upload/finished_uploads.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <system_error>
#include <vector>

namespace tolvane::detail {

namespace {

// A size line and a name line; a name never holds a line break (file_naming.h).
constexpr std::size_t MAX_RECORD_BYTES = 4096;
constexpr std::chrono::hours SWEEP_EVERY{1};

[[noreturn]] void throw_errno(const char* what) {
  throw std::system_error(errno, std::system_category(), what);
}

bool expired(const struct stat& st, std::chrono::seconds lifetime) {
  return st.st_mtim.tv_sec + lifetime.count() < ::time(nullptr);
}

std::optional<FinishedUploads::Record> parse_record(std::string_view text) {
  const std::size_t line_end = text.find('\n');
  if (line_end == std::string_view::npos || !text.ends_with('\n')) return std::nullopt;
  FinishedUploads::Record record;
  const auto [end, err] = std::from_chars(text.data(), text.data() + line_end, record.size);
  if (err != std::errc() || end != text.data() + line_end) return std::nullopt;
  // For "12\na.jpg\n", 9 bytes with line_end 2, the name is the 9 - 2 - 2 = 5 bytes from offset 3.
  // A record cut short lacks the final line break and was turned down above.
  record.name = std::string(text.substr(line_end + 1, text.size() - line_end - 2));
  if (record.name.empty() || record.name.find('\n') != std::string::npos) return std::nullopt;
  return record;
}

bool sync_folder(const std::filesystem::path& dir) {
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool synced = ::fsync(fd) == 0;
  ::close(fd);
  return synced;
}

}  // namespace

FinishedUploads::FinishedUploads(const std::filesystem::path& dir, std::chrono::seconds lifetime)
    : dir_(dir / FINISHED_FOLDER), lifetime_(lifetime) {
  remove_expired();
}

void FinishedUploads::remove_expired() const {
  next_sweep_ = ::time(nullptr) + SWEEP_EVERY.count();
  std::vector<std::string> old;
  if (DIR* listing = ::opendir(dir_.c_str())) {
    while (const dirent* entry = ::readdir(listing)) {
      struct stat st {};
      if (entry->d_name[0] != '.' &&
          ::fstatat(::dirfd(listing), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 &&
          S_ISREG(st.st_mode) && expired(st, lifetime_))
        old.emplace_back(entry->d_name);
    }
    ::closedir(listing);
  }
  // Removed only after the listing is closed, so that no entry vanishes while readdir walks the
  // folder.
  for (const std::string& name : old) ::unlink((dir_ / name).c_str());
}

std::filesystem::path FinishedUploads::path_of(std::string_view id) const {
  return dir_ / std::string(id);
}

void FinishedUploads::remember(std::string_view id, const Record& record) const {
  // A program that runs for days lets go of old records too, not only at its start.
  std::int64_t due = next_sweep_;
  // Of the threads that read the same due time, one wins the exchange and sweeps; remove_expired()
  // then sets the next time an hour ahead.
  if (::time(nullptr) >= due && next_sweep_.compare_exchange_strong(due, due + 1)) remove_expired();
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, record.size).ptr;
  std::string text(digits, end);
  text.append("\n").append(record.name).append("\n");
  // A new folder is itself an entry in the received folder, so that one is synced too, or a crash
  // could lose the folder with its records.
  if (::mkdir(dir_.c_str(), 0755) == 0) {
    if (!sync_folder(dir_.parent_path())) throw_errno("sync received folder");
  } else if (errno != EEXIST) {
    throw_errno("make the folder of finished uploads");
  }
  const std::string path = path_of(id).string();
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) throw_errno("record finished upload");
  std::string_view left = text;
  while (!left.empty()) {
    const ssize_t n = ::write(fd, left.data(), left.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      const int err = errno;
      ::close(fd);
      throw std::system_error(err, std::system_category(), "record finished upload");
    }
    left.remove_prefix(static_cast<std::size_t>(n));
  }
  // The content is synced before the folder entry that leads to it. errno is saved because close
  // may overwrite it.
  const bool synced = ::fsync(fd) == 0;
  const int err = errno;
  ::close(fd);
  if (!synced) throw std::system_error(err, std::system_category(), "sync finished upload");
  if (!sync_folder(dir_)) throw_errno("sync the folder of finished uploads");
}

std::optional<FinishedUploads::Record> FinishedUploads::find(std::string_view id) const {
  const std::string path = path_of(id).string();
  // O_NOFOLLOW turns down a symbolic link, and O_NONBLOCK keeps a FIFO from blocking the open; n
  // stays -1 for whatever is not a regular file.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct stat st {};
  char text[MAX_RECORD_BYTES];
  ssize_t n = -1;
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) n = ::read(fd, text, sizeof text);
  ::close(fd);
  if (n < 0) return std::nullopt;
  if (expired(st, lifetime_)) {
    ::unlink(path.c_str());
    return std::nullopt;
  }
  return parse_record(std::string_view(text, static_cast<std::size_t>(n)));
}

}  // namespace tolvane::detail
