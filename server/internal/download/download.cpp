#include "server/internal/download/download.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <string>
#include <system_error>

#include "server/internal/download/archive_download.h"
#include "server/internal/download/download_headers.h"
#include "server/internal/download/validators.h"
#include "server/internal/net/file_handle.h"

namespace tolvane::detail {

namespace {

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

}  // namespace

void download(Exchange& ex, const std::string& token, ShareRegistry& shares,
              TransferEvents& events) {
  auto entry = shares.find(token);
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
  if (entry->folder && S_ISDIR(st.st_mode))
    return download_folder(ex, token, *entry, shares, events);
  if (entry->folder || !S_ISREG(st.st_mode)) return ex.send_error(http::status::not_found);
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
  events.put({TransferDirection::Download, entry->name, size, entry->path});
  shares.count_fetch(token);
  // In the window's table while it goes: of the whole file, from where its range starts.
  LiveTransfers::Handle live =
      events.live().begin(TransferDirection::Download, entry->name, size, range.first);
  ex.send_header(res);
  // Between large steps, and before the last byte, the file is looked at again: one that
  // changes under the download ends it short, so the phone sees a failed download instead of
  // saving old and new bytes mixed. A share the desktop user withdraws ends it short too.
  ex.send_file(
      file.get(), range.first, count,
      [&] {
        if (changed_since(file.get(), st)) throw std::runtime_error("file changed while sending");
        if (!shares.contains(token)) throw std::runtime_error("share withdrawn");
      },
      live.counter());
}

}  // namespace tolvane::detail
