#include "server/internal/download/zip_sender.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <system_error>

#include "server/internal/http/exchange.h"

namespace tolvane::detail {

namespace {

// One read and one write per step: large enough that the CRC and the system calls cost little
// beside the copy, small enough to hold per connection.
constexpr std::size_t STEP = 1u << 20;
// Headers and central records are gathered up to this much before they are written.
constexpr std::size_t GATHER = 256u << 10;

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

std::int64_t mtime_ns(const struct stat& st) {
  return static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec;
}

// True while the open file is still the one planned: a regular file of that size and time.
bool as_planned(int fd, std::uint64_t size, std::int64_t mtime) {
  struct stat st {};
  return ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) &&
         static_cast<std::uint64_t>(st.st_size) == size && mtime_ns(st) == mtime;
}

class Gathered {
 public:
  explicit Gathered(Exchange& ex) : ex_(ex) { bytes_.reserve(GATHER); }
  void add(std::string_view b) {
    bytes_ += b;
    if (bytes_.size() >= GATHER) flush();
  }
  void flush() {
    if (bytes_.empty()) return;
    ex_.send_body(bytes_);
    bytes_.clear();
  }

 private:
  Exchange& ex_;
  std::string bytes_;
};

// Sends member i's data and returns its CRC-32.
std::uint32_t send_member_data(Exchange& ex, Gathered& gathered, const ZipMember& member,
                               const ZipSource& source, char* buffer,
                               const std::function<void(std::size_t)>& check) {
  FileHandle file(::open(source.path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (file.get() < 0) throw std::system_error(errno, std::system_category(), "open archive member");
  if (!as_planned(file.get(), member.size, source.mtime_ns))
    throw std::runtime_error("archive member changed before it was sent");
  gathered.flush();
  uLong crc = ::crc32(0L, Z_NULL, 0);
  std::uint64_t done = 0;
  while (done < member.size) {
    const std::size_t want =
        static_cast<std::size_t>(std::min<std::uint64_t>(STEP, member.size - done));
    std::size_t got = 0;
    while (got < want) {
      const ssize_t n =
          ::pread(file.get(), buffer + got, want - got, static_cast<off_t>(done + got));
      if (n > 0) {
        got += static_cast<std::size_t>(n);
      } else if (n == 0) {
        throw std::runtime_error("archive member shrank while sent");
      } else if (errno != EINTR) {
        throw std::system_error(errno, std::system_category(), "read archive member");
      }
    }
    crc = ::crc32(crc, reinterpret_cast<const Bytef*>(buffer), static_cast<uInt>(got));
    done += got;
    // Before the last bytes go out: a file written while it was read (grown, cut, or changed
    // in place) is never finished as if it were whole.
    if (done == member.size && !as_planned(file.get(), member.size, source.mtime_ns))
      throw std::runtime_error("archive member changed while sent");
    ex.send_body(std::string_view(buffer, got));
    if (done < member.size) check(source.share);
  }
  return static_cast<std::uint32_t>(crc);
}

}  // namespace

void send_zip(Exchange& ex, const ZipLayout& layout, const std::vector<ZipSource>& sources,
              const std::function<void(std::size_t share)>& check) {
  const auto& members = layout.members();
  if (sources.size() != members.size())
    throw std::invalid_argument("one source per archive member");
  const auto buffer = std::make_unique<char[]>(STEP);
  std::vector<std::uint32_t> crcs(members.size(), 0);
  Gathered gathered(ex);
  for (std::size_t i = 0; i < members.size(); ++i) {
    check(sources[i].share);
    gathered.add(layout.local_header(i));
    if (members[i].folder) continue;
    if (members[i].size > 0)
      crcs[i] = send_member_data(ex, gathered, members[i], sources[i], buffer.get(), check);
    else if (FileHandle f(::open(sources[i].path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
             f.get() < 0 || !as_planned(f.get(), 0, sources[i].mtime_ns))
      throw std::runtime_error("empty archive member changed before it was sent");
    gathered.add(layout.data_descriptor(i, crcs[i]));
  }
  for (std::size_t i = 0; i < members.size(); ++i) gathered.add(layout.central_record(i, crcs[i]));
  gathered.add(layout.end_records());
  gathered.flush();
}

}  // namespace tolvane::detail
