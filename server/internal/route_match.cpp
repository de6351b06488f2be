/*
 * Turns a request target into a route, with the token for a download, and tells which methods that
 * route takes. match_route decodes the path once and compares fixed paths whole, so "/upload/"
 * matches nothing. route_allows and allowed_methods state the same rule for the matched routes in
 * two forms and must change together.
 */
#include "server/internal/route_match.h"

namespace tolvane::detail {

namespace {

int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

constexpr std::string_view DOWNLOAD_PREFIX = "/download/";

}  // namespace

std::string percent_decode(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A "%" without two hex digits after it is kept as it stands; "%41" becomes 4 * 16 + 1 = 65,
    // "A".
    if (text[i] == '%' && i + 2 < text.size() && hex_value(text[i + 1]) >= 0 &&
        hex_value(text[i + 2]) >= 0) {
      out += static_cast<char>(hex_value(text[i + 1]) * 16 + hex_value(text[i + 2]));
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

RouteMatch match_route(std::string_view target) {
  // The query is cut before decoding, so an encoded "%3F" stays in the path.
  std::string path = percent_decode(target.substr(0, target.find('?')));
  if (path == "/") return {Route::Index, {}};
  if (path == "/upload") return {Route::Upload, {}};
  if (path == "/desktop-files") return {Route::DesktopFiles, {}};
  if (path == "/favicon.ico") return {Route::Favicon, {}};
  if (path.starts_with(DOWNLOAD_PREFIX)) {
    std::string token = path.substr(DOWNLOAD_PREFIX.size());
    // Tested after decoding, so "a%2Fb" is turned down like "a/b".
    if (!token.empty() && token.find('/') == std::string::npos)
      return {Route::Download, std::move(token)};
  }
  return {};
}

bool route_allows(Route route, boost::beast::http::verb method) {
  using boost::beast::http::verb;
  switch (route) {
    case Route::Upload:
      return method == verb::post;
    case Route::Index:
    case Route::DesktopFiles:
    case Route::Download:
    case Route::Favicon:
      return method == verb::get || method == verb::head;
    case Route::None:
      break;
  }
  return false;
}

std::string_view allowed_methods(Route route) {
  return route == Route::Upload ? "POST" : "GET, HEAD";
}

}  // namespace tolvane::detail
