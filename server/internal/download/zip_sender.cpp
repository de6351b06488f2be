#include "server/internal/download/zip_sender.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <future>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <system_error>

#include "server/internal/http/exchange.h"
#include "server/internal/net/file_handle.h"

namespace tolvane::detail {

namespace {

// The CRC's reads: large enough that the system calls cost little beside the CRC, small
// enough to hold per connection.
constexpr std::size_t STEP = 1u << 20;
// Headers and central records are gathered up to this much before they are written.
constexpr std::size_t GATHER = 256u << 10;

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
  Gathered(Exchange& ex, std::atomic<std::uint64_t>* sent) : ex_(ex), sent_(sent) {
    bytes_.reserve(GATHER);
  }
  void add(std::string_view b) {
    bytes_ += b;
    if (bytes_.size() >= GATHER) flush();
  }
  void flush() {
    if (bytes_.empty()) return;
    ex_.send_body(bytes_);
    if (sent_) sent_->fetch_add(bytes_.size(), std::memory_order_relaxed);
    bytes_.clear();
  }

 private:
  Exchange& ex_;
  std::atomic<std::uint64_t>* sent_;
  std::string bytes_;
};

// The CRC-32 of the first `size` bytes of the open file, read in steps into a buffer of its
// own; nothing when the file ends first or cannot be read, or once `stop` is set.
std::optional<std::uint32_t> crc_of(int fd, std::uint64_t size, const std::atomic<bool>& stop) {
  const auto buffer = std::make_unique<char[]>(STEP);
  uLong crc = ::crc32(0L, Z_NULL, 0);
  std::uint64_t done = 0;
  while (done < size) {
    if (stop.load(std::memory_order_relaxed)) return std::nullopt;
    const auto want = static_cast<std::size_t>(std::min<std::uint64_t>(STEP, size - done));
    const ssize_t n = ::pread(fd, buffer.get(), want, static_cast<off_t>(done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return std::nullopt;
    crc = ::crc32(crc, reinterpret_cast<const Bytef*>(buffer.get()), static_cast<uInt>(n));
    done += static_cast<std::uint64_t>(n);
  }
  return static_cast<std::uint32_t>(crc);
}

// Sends member i's data and returns its CRC-32. The kernel sends the bytes (sendfile) while a
// helper thread reads them again from the page cache for the CRC, so the archive goes out
// about as fast as a plain download; the file is looked at between steps, before the last
// byte and once both are done, and one that changed meanwhile ends the answer short, before
// its data descriptor.
std::uint32_t send_member_data(Exchange& ex, Gathered& gathered, const ZipMember& member,
                               const ZipSource& source,
                               const std::function<void(std::size_t)>& check,
                               std::atomic<std::uint64_t>* sent) {
  FileHandle file(::open(source.path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (file.get() < 0) throw std::system_error(errno, std::system_category(), "open archive member");
  if (!as_planned(file.get(), member.size, source.mtime_ns))
    throw std::runtime_error("archive member changed before it was sent");
  gathered.flush();
  std::atomic<bool> stop{false};
  auto crc = std::async(std::launch::async, crc_of, file.get(), member.size, std::cref(stop));
  struct StopOnExit {  // destroyed before the future, whose destructor then waits briefly
    std::atomic<bool>& stop;
    ~StopOnExit() { stop = true; }
  } stop_on_exit{stop};
  ex.send_file(
      file.get(), 0, member.size,
      [&] {
        if (!as_planned(file.get(), member.size, source.mtime_ns))
          throw std::runtime_error("archive member changed while sent");
        check(source.share);
      },
      sent);
  const std::optional<std::uint32_t> value = crc.get();
  if (!value || !as_planned(file.get(), member.size, source.mtime_ns))
    throw std::runtime_error("archive member changed while sent");
  return *value;
}

}  // namespace

void send_zip(Exchange& ex, const ZipLayout& layout, const std::vector<ZipSource>& sources,
              const std::function<void(std::size_t share)>& check,
              std::atomic<std::uint64_t>* sent) {
  const auto& members = layout.members();
  if (sources.size() != members.size())
    throw std::invalid_argument("one source per archive member");
  std::vector<std::uint32_t> crcs(members.size(), 0);
  Gathered gathered(ex, sent);
  for (std::size_t i = 0; i < members.size(); ++i) {
    check(sources[i].share);
    gathered.add(layout.local_header(i));
    if (members[i].folder) continue;
    if (members[i].size > 0)
      crcs[i] = send_member_data(ex, gathered, members[i], sources[i], check, sent);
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
