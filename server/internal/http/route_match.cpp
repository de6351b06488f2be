/*
 * Turns a request target into a route and, for four prefixes, the token behind it, and tells which
 * methods each route takes. match_route tries the fixed paths, then the prefixes, and falls back
 * to Route::None. route_allows and allowed_methods hold the same method rules, one as a test and
 * one as header text, so a change to either needs the other. Nothing here keeps state between
 * calls.
 */
#include "server/internal/http/route_match.h"

#include <optional>

namespace tolvane::detail {

namespace {

// -1 marks a character that is no hex digit; percent_decode tests for it before it uses the value.
int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

constexpr std::string_view DOWNLOAD_PREFIX = "/download/";
constexpr std::string_view UPLOAD_PREFIX = "/upload/";
constexpr std::string_view THUMB_PREFIX = "/thumb/";
constexpr std::string_view VIEW_PREFIX = "/view/";

// The one segment after `prefix`, or nothing.
std::optional<std::string> segment_after(const std::string& path, std::string_view prefix) {
  if (!path.starts_with(prefix)) return std::nullopt;
  std::string token = path.substr(prefix.size());
  // An empty rest or a further slash is refused, so "/thumb/" and "/thumb/a/b" both give nothing.
  if (token.empty() || token.find('/') != std::string::npos) return std::nullopt;
  return token;
}

}  // namespace

std::string percent_decode(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 2 < text.size() && hex_value(text[i + 1]) >= 0 &&
        hex_value(text[i + 2]) >= 0) {
      // "%2F" gives 2 * 16 + 15 = 47, a slash. The output is not scanned again, so "%2541" ends as
      // "%41".
      out += static_cast<char>(hex_value(text[i + 1]) * 16 + hex_value(text[i + 2]));
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

RouteMatch match_route(std::string_view target) {
  // The query is cut off before decoding, so an escaped "%3F" stays part of the path instead of
  // starting a query.
  std::string path = percent_decode(target.substr(0, target.find('?')));
  if (path == "/") return {Route::Index, {}};
  if (path == "/upload") return {Route::Upload, {}};
  if (path == "/desktop-files") return {Route::DesktopFiles, {}};
  if (path == "/favicon.ico") return {Route::Favicon, {}};
  if (path == "/text") return {Route::Text, {}};
  if (path == "/desktop-texts") return {Route::DesktopTexts, {}};
  if (path == "/download-all") return {Route::DownloadAll, {}};
  if (auto token = segment_after(path, DOWNLOAD_PREFIX))
    return {Route::Download, std::move(*token)};
  if (auto id = segment_after(path, UPLOAD_PREFIX)) return {Route::UploadStatus, std::move(*id)};
  if (auto token = segment_after(path, THUMB_PREFIX)) return {Route::Thumb, std::move(*token)};
  if (auto token = segment_after(path, VIEW_PREFIX)) return {Route::View, std::move(*token)};
  return {};
}

bool route_allows(Route route, boost::beast::http::verb method) {
  using boost::beast::http::verb;
  switch (route) {
    case Route::Upload:
    case Route::Text:
      return method == verb::post;
    case Route::UploadStatus:
      return method == verb::get || method == verb::head || method == verb::delete_;
    case Route::Index:
    case Route::DesktopFiles:
    case Route::Download:
    case Route::Favicon:
    case Route::DesktopTexts:
    case Route::DownloadAll:
    case Route::Thumb:
    case Route::View:
      return method == verb::get || method == verb::head;
    // A target that matched no route takes no method at all.
    case Route::None:
      break;
  }
  return false;
}

std::string_view allowed_methods(Route route) {
  if (route == Route::UploadStatus) return "GET, HEAD, DELETE";
  return route == Route::Upload || route == Route::Text ? "POST" : "GET, HEAD";
}

}  // namespace tolvane::detail
