#include "server/internal/http/routes.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "server/internal/http/gzip.h"
#include "server/internal/http/share_listing.h"
#include "web/mobile_html.h"

namespace tolvane::detail {

namespace {

// The page never changes while the program runs, so it is compressed once, at start.
const std::string GZIPPED_PAGE = gzip(MOBILE_HTML, GZIP_BEST);

// The most threads that compress one list of shares.
constexpr std::size_t LIST_GZIP_PARTS = 4;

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
  // A snapshot first: the files are looked at with the registry's lock released.
  auto& folders = ex.server().folder_summaries;
  std::string text = share_list_json(
      ex.server().shares.list(),
      [&folders](const std::string& token, const std::string& path) -> std::optional<FolderCount> {
        const auto summary = folders.get(token, path);
        if (!summary) return std::nullopt;
        return FolderCount{summary->files, summary->bytes};
      });
  // Asked every few seconds while the phone shows the list: the fastest level is enough.
  // A long list is compressed in slices on a few threads, as it was made.
  if (client_takes_gzip(ex))
    return gzipped_response(ex, "application/json",
                            gzip_in_parts(text, GZIP_FAST, LIST_GZIP_PARTS));
  return plain_response(ex, "application/json", text);
}

}  // namespace tolvane::detail
