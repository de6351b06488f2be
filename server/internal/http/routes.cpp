#include "server/internal/http/routes.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "server/internal/http/gzip.h"
#include "web/mobile_html.h"

namespace tolvane::detail {

namespace {

// The page never changes while the program runs, so it is compressed once, at start.
const std::string GZIPPED_PAGE = gzip(MOBILE_HTML, GZIP_BEST);

bool client_takes_gzip(const Exchange& ex) {
  return accepts_gzip(ex.request()[http::field::accept_encoding]);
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

Response favicon(const Exchange& ex, const std::filesystem::path& path) {
  // A few KiB, read on each request so that the file may be replaced while the program runs.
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

}  // namespace tolvane::detail
