#include <fcntl.h>
#include <sys/sendfile.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <stdexcept>
#include <string>
#include <system_error>

#include "server/internal/download_headers.h"
#include "server/internal/routes.h"
#include "server/internal/validators.h"

namespace tolvane::detail {

namespace {

// Largest count one sendfile(2) call takes.
constexpr std::uint64_t SENDFILE_MAX = 0x7ffff000;
// Bytes sent between two looks at whether the file changed.
constexpr std::uint64_t CHANGE_CHECK_STEP = 16u << 20;

class FileHandle {
 public:
  explicit FileHandle(int fd) : fd_(fd) {}
  ~FileHandle() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

// While the file goes out the socket blocks, with a short SO_SNDTIMEO: the kernel then waits
// for room inside one sendfile call instead of a poll() round trip per socket buffer, which is
// what keeps a download at full loopback speed. One call may wait once per internal step of
// the kernel's, so the send timeout is judged here, from the time bytes last moved, never by
// the kernel's timer alone. The send buffer is bounded, so a client that stops reading pins
// at most about 2 MiB of kernel memory (twice SEND_BUFFER) for its download.
constexpr auto SEND_WAIT = std::chrono::milliseconds(500);
constexpr int SEND_BUFFER = 1 << 20;  // asked for; Linux doubles it for its own bookkeeping
class BlockingSend {
 public:
  BlockingSend(int fd, std::chrono::milliseconds timeout)
      : fd_(fd), flags_(::fcntl(fd, F_GETFL)) {
    const auto wait = std::chrono::duration_cast<std::chrono::microseconds>(
        std::max(std::chrono::milliseconds(1), std::min(timeout, SEND_WAIT)));
    timeval tv{};
    tv.tv_usec = static_cast<suseconds_t>(wait.count());
    ::setsockopt(fd_, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
    ::setsockopt(fd_, SOL_SOCKET, SO_SNDBUF, &SEND_BUFFER, sizeof SEND_BUFFER);
    ::fcntl(fd_, F_SETFL, flags_ & ~O_NONBLOCK);
  }
  ~BlockingSend() {
    timeval none{};
    ::setsockopt(fd_, SOL_SOCKET, SO_SNDTIMEO, &none, sizeof none);
    ::fcntl(fd_, F_SETFL, flags_);
  }
  BlockingSend(const BlockingSend&) = delete;
  BlockingSend& operator=(const BlockingSend&) = delete;

 private:
  int fd_;
  int flags_;
};

bool same_time(const timespec& a, const timespec& b) {
  return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

// True when the file no longer has the size and times it had when the download began: it was
// written, truncated or touched in place.
bool changed_since(int file_fd, const struct stat& at_start) {
  struct stat now {};
  if (::fstat(file_fd, &now) != 0) return true;
  return now.st_size != at_start.st_size || !same_time(now.st_mtim, at_start.st_mtim) ||
         !same_time(now.st_ctim, at_start.st_ctim);
}

// Sends [offset, offset + count) of the file by sendfile(2) in large steps. Between steps, and
// before the last byte, the file is looked at again: one that changes under the download ends
// it short, so the phone sees a failed download instead of saving old and new bytes mixed.
// A client that takes no byte for `timeout` is cut off (within SEND_WAIT of it).
void send_file(int socket_fd, std::chrono::milliseconds timeout, int file_fd,
               std::uint64_t offset, std::uint64_t count, const struct stat& at_start) {
  BlockingSend blocking(socket_fd, timeout);
  auto pos = static_cast<off_t>(offset);
  auto moved = std::chrono::steady_clock::now();  // when bytes last went out
  while (count > 0) {
    std::uint64_t step = count == 1 ? 1 : std::min({count - 1, CHANGE_CHECK_STEP, SENDFILE_MAX});
    count -= step;
    while (step > 0) {
      ssize_t n = ::sendfile(socket_fd, file_fd, &pos, static_cast<std::size_t>(step));
      if (n > 0) {
        step -= static_cast<std::uint64_t>(n);
        moved = std::chrono::steady_clock::now();
        continue;
      }
      if (n == 0) throw std::runtime_error("file shrank while sending");
      if (errno == EINTR) continue;
      // EAGAIN on a blocking socket: SEND_WAIT passed with no byte taken
      if ((errno == EAGAIN || errno == EWOULDBLOCK) &&
          std::chrono::steady_clock::now() - moved < timeout)
        continue;
      throw std::system_error(errno, std::system_category(), "sendfile");
    }
    if (count > 0 && changed_since(file_fd, at_start))
      throw std::runtime_error("file changed while sending");
  }
}

}  // namespace

void download(Exchange& ex, const std::string& token) {
  auto entry = ex.server().shares.find(token);
  if (!entry) return ex.send_error(http::status::not_found);

  // Opened first, then measured, so the size sent and the bytes sent are of one file.
  // O_NONBLOCK: a FIFO at the path must not hold the worker before the regular-file check.
  FileHandle file(::open(entry->path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (file.get() < 0) {
    if (errno == ENOENT || errno == ENOTDIR) return ex.send_error(http::status::not_found);
    throw std::system_error(errno, std::system_category(), "open shared file");
  }
  struct stat st {};
  if (::fstat(file.get(), &st) != 0)
    throw std::system_error(errno, std::system_category(), "stat shared file");
  if (!S_ISREG(st.st_mode)) return ex.send_error(http::status::not_found);
  const auto size = static_cast<std::uint64_t>(st.st_size);

  const std::string etag = entity_tag(st);
  const std::string last_modified = http_date(st.st_mtim.tv_sec);

  ByteRange range{0, size == 0 ? 0 : size - 1};
  bool partial = false;
  std::string_view range_header = ex.request()[http::field::range];
  // A range of a file that changed since the phone's first part would splice two files:
  // If-Range that does not match sends the whole new file instead.
  const auto if_range = ex.request().find(http::field::if_range);
  if (if_range != ex.request().end() && !if_range_matches(if_range->value(), etag))
    range_header = {};
  if (!range_header.empty()) {
    switch (parse_range(range_header, size, range)) {
      case RangeResult::None:
        range = {0, size == 0 ? 0 : size - 1};
        break;
      case RangeResult::Satisfiable:
        partial = true;
        break;
      case RangeResult::Unsatisfiable: {
        std::string unsatisfied = "bytes */" + std::to_string(size);
        return ex.send(http::status::range_not_satisfiable, "text/plain; charset=utf-8",
                       "Range Not Satisfiable",
                       {{http::field::content_range, unsatisfied},
                        {http::field::etag, etag},
                        {http::field::last_modified, last_modified}});
      }
    }
  }
  const std::uint64_t count = size == 0 ? 0 : range.last - range.first + 1;

  http::response<http::empty_body> res{partial ? http::status::partial_content : http::status::ok,
                                       ex.request().version()};
  res.set(http::field::content_type, content_type_for(entry->name));
  res.set(http::field::content_disposition, content_disposition(entry->name));
  res.set(http::field::accept_ranges, "bytes");
  res.set(http::field::etag, etag);
  res.set(http::field::last_modified, last_modified);
  if (partial) {
    res.set(http::field::content_range, "bytes " + std::to_string(range.first) + "-" +
                                            std::to_string(range.last) + "/" +
                                            std::to_string(size));
  }
  res.content_length(count);
  if (ex.head_only()) return ex.send_header(res);

  // The download is logged when it begins, before the first byte, and stays logged
  // whatever happens to it.
  ex.server().events.put({TransferDirection::Download, entry->name, size, entry->path});
  ex.send_header(res);
  send_file(ex.stream().native_handle(), ex.server().settings.send_timeout, file.get(),
            range.first, count, st);
}

}  // namespace tolvane::detail
