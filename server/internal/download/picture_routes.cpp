#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

#include "server/internal/download/download.h"
#include "server/internal/download/download_headers.h"
#include "server/internal/net/file_handle.h"

namespace tolvane::detail {

namespace {

// The picture types a phone's browser shows as an image and never runs: raster formats only
// (SVG is a document that can carry script).
constexpr std::string_view RASTER_TYPES[] = {"image/jpeg", "image/png",  "image/gif",  "image/webp",
                                             "image/heic", "image/heif", "image/avif", "image/bmp"};

bool is_raster(std::string_view type) {
  for (std::string_view t : RASTER_TYPES)
    if (type == t) return true;
  return false;
}

// Shown on its own, the picture may load nothing and run nothing: not even a style.
constexpr std::string_view PICTURE_POLICY = "default-src 'none'; img-src 'self'; sandbox";

}  // namespace

Response thumb(const Exchange& ex, const std::string& token, const ShareRegistry& shares) {
  const auto jpeg = shares.thumbnail(token);
  if (!jpeg) return ex.error_response(http::status::not_found);
  // The thumbnail of a token never changes while it is shared; a withdrawn token is never reused.
  return ex.response(http::status::ok, "image/jpeg", *jpeg,
                     {{http::field::cache_control, "private, max-age=3600"},
                      {"Content-Security-Policy", PICTURE_POLICY}});
}

void view(Exchange& ex, const std::string& token, const ShareRegistry& shares) {
  const auto entry = shares.find(token);
  if (!entry || entry->folder) return ex.send_error(http::status::not_found);
  const std::string type = content_type_for(entry->name);
  if (!is_raster(type)) return ex.send_error(http::status::not_found);
  FileHandle file(::open(entry->path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (file.get() < 0) return ex.send_error(http::status::not_found);
  struct stat st {};
  if (::fstat(file.get(), &st) != 0 || !S_ISREG(st.st_mode))
    return ex.send_error(http::status::not_found);
  const auto size = static_cast<std::uint64_t>(st.st_size);

  http::response<http::empty_body> res{http::status::ok, ex.request().version()};
  res.set(http::field::content_type, type);
  // Inline, under its own name should the phone's user save it from the viewer.
  std::string disposition = content_disposition(entry->name);
  disposition.replace(0, std::string_view("attachment").size(), "inline");
  res.set(http::field::content_disposition, disposition);
  res.set("Content-Security-Policy", PICTURE_POLICY);
  res.set(http::field::cache_control, "no-cache");
  res.content_length(size);
  if (ex.head_only()) return ex.send_header(res);
  ex.send_header(res);
  ex.send_file(file.get(), 0, size, [&] {
    struct stat now {};
    if (::fstat(file.get(), &now) != 0 || now.st_size != st.st_size ||
        now.st_mtim.tv_sec != st.st_mtim.tv_sec || now.st_mtim.tv_nsec != st.st_mtim.tv_nsec)
      throw std::runtime_error("picture changed while sending");
    if (!shares.contains(token)) throw std::runtime_error("share withdrawn");
  });
}

}  // namespace tolvane::detail
