#include "server/internal/http/routes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "core/fmt_size.h"
#include "server/internal/http/gzip.h"
#include "web/mobile_html.h"

namespace tolvane::detail {

namespace {

// The page never changes while the program runs, so it is compressed once, at start.
const std::string GZIPPED_PAGE = gzip(MOBILE_HTML, GZIP_BEST);

bool client_takes_gzip(const Exchange& ex) {
  return accepts_gzip(ex.request()[http::field::accept_encoding]);
}

// Vary on both forms, so that a cache between phone and desktop never hands one client the
// form it did not ask for.
Response gzipped_response(const Exchange& ex, std::string_view content_type,
                          std::string_view gzipped) {
  return ex.response(
      http::status::ok, content_type, gzipped,
      {{http::field::content_encoding, "gzip"}, {http::field::vary, "Accept-Encoding"}});
}
Response plain_response(const Exchange& ex, std::string_view content_type, std::string_view body) {
  return ex.response(http::status::ok, content_type, body,
                     {{http::field::vary, "Accept-Encoding"}});
}

}  // namespace

Response index(const Exchange& ex) {
  static constexpr std::string_view TYPE = "text/html; charset=utf-8";
  // No other site may show the page in a frame of its own (a click-jacking overlay).
  static constexpr std::string_view FRAME_POLICY = "frame-ancestors 'none'";
  if (client_takes_gzip(ex))
    return ex.response(http::status::ok, TYPE, GZIPPED_PAGE,
                       {{http::field::content_encoding, "gzip"},
                        {http::field::vary, "Accept-Encoding"},
                        {"Content-Security-Policy", FRAME_POLICY},
                        {http::field::x_frame_options, "DENY"}});
  return ex.response(http::status::ok, TYPE, MOBILE_HTML,
                     {{http::field::vary, "Accept-Encoding"},
                      {"Content-Security-Policy", FRAME_POLICY},
                      {http::field::x_frame_options, "DENY"}});
}

Response favicon(const Exchange& ex) {
  // A few KiB, read on each request so that the file may be replaced while the program runs.
  const auto& path = ex.server().settings.icon_path;
  std::error_code ec;
  if (path.empty() || !std::filesystem::is_regular_file(path, ec))
    return ex.error_response(http::status::not_found);
  std::ifstream in(path, std::ios::binary);
  if (!in) return ex.error_response(http::status::not_found);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return ex.response(http::status::ok, "image/png", bytes.str(),
                     {{http::field::cache_control, "max-age=86400"}});
}

Response desktop_files(const Exchange& ex) {
  // A snapshot first: the sizes are read with the state lock released.
  auto shares = ex.server().shares.list();
  auto list = nlohmann::json::array();
  for (const auto& [token, entry] : shares) {
    // Only what a download could send: a regular file this program can open for reading.
    const int fd = ::open(entry.path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat st {};
    const bool known = ::fstat(fd, &st) == 0;
    ::close(fd);
    if (entry.folder) {
      if (!known || !S_ISDIR(st.st_mode)) continue;
      // A folder downloads as one archive of its tree: the list says how much it holds.
      const auto summary = ex.server().folder_summaries.get(token, entry.path);
      if (!summary) continue;
      list.push_back({{"token", token},
                      {"name", entry.name},
                      {"size", fmt_size(summary->bytes)},
                      {"kind", "folder"},
                      {"count", summary->files}});
      continue;
    }
    if (!known || !S_ISREG(st.st_mode)) continue;  // a file share is listed only as a file
    list.push_back({{"token", token},
                    {"name", entry.name},
                    {"size", fmt_size(static_cast<std::uint64_t>(st.st_size))}});
    if (entry.thumbnail) list.back()["thumb"] = true;
  }
  // A desktop file name need not be UTF-8; such bytes go out as U+FFFD instead of failing.
  std::string text = list.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  // Asked every few seconds while the phone shows the list: the fastest level is enough.
  if (client_takes_gzip(ex)) return gzipped_response(ex, "application/json", gzip(text, GZIP_FAST));
  return plain_response(ex, "application/json", text);
}

}  // namespace tolvane::detail
