#pragma once

#include <boost/beast/http/verb.hpp>
#include <string>
#include <string_view>

namespace tolvane::detail {

enum class Route {
  None,
  Index,
  Upload,
  UploadStatus,
  DesktopFiles,
  Download,
  Favicon,
  Text,
  DesktopTexts,
  DownloadAll,
  Thumb,
  View,  // the last: RouteTable sizes its table by it
};

struct RouteMatch {
  Route route = Route::None;
  std::string token;  // the decoded segment after "/download/", "/upload/", "/thumb/", "/view/"
};

// The route for a request target. The query is ignored; the path is percent-decoded first
// (malformed escapes stay as they are), so "/download/a%2Fb" is two segments and no route.
// "/download/<token>", "/thumb/<token>", "/view/<token>" and "/upload/<id>" need one segment of
// at least one character.
RouteMatch match_route(std::string_view target);

// Whether `route` takes `method`: GET (and HEAD) for "/", "/desktop-files", downloads and
// "/favicon.ico", "/desktop-texts", "/download-all", "/upload/<id>" (DELETE too), POST for
// "/upload" and "/text".
bool route_allows(Route route, boost::beast::http::verb method);

// The Allow header for a route: "GET, HEAD", "GET, HEAD, DELETE" or "POST".
std::string_view allowed_methods(Route route);

// "%41b%2f" -> "Ab/"; a "%" not followed by two hex digits is kept as it is; "+" stays "+".
std::string percent_decode(std::string_view text);

}  // namespace tolvane::detail
