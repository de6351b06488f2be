// Routing on arbitrary request targets: a download token or an upload id is one non-empty
// decoded segment, the other routes carry none, and what a route allows agrees with its Allow
// header. An absolute-form target is routed by the path at its end.
#include <boost/beast/http/verb.hpp>
#include <cstdint>
#include <string>
#include <string_view>

#include "check.h"
#include "server/internal/http/request_guard.h"
#include "server/internal/http/route_match.h"

namespace {

using boost::beast::http::verb;
using tolvane::detail::Route;

// Compares whole items of the ", " separated list, so a method whose name is only part of
// another's is not found. For "GET, HEAD" the items are bytes 0 to 3 and 5 to 9; `at` then becomes
// 11, past the size of 9, and the loop ends. An empty list gives one empty item, which equals no
// method name.
bool allow_lists(std::string_view allow, verb method) {
  const std::string_view text = boost::beast::http::to_string(method);
  for (std::size_t at = 0; at <= allow.size();) {
    const std::size_t comma = std::min(allow.find(", ", at), allow.size());
    if (allow.substr(at, comma - at) == text) return true;
    at = comma + 2;
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view target(reinterpret_cast<const char*>(data), size);
  const auto match = tolvane::detail::match_route(target);
  // The query is cut off before decoding, so an escaped "%3F" stays part of the path instead of
  // starting a query.
  const std::string path = tolvane::detail::percent_decode(target.substr(0, target.find('?')));
  FUZZ_CHECK(path.size() <= target.size());

  if (match.route == Route::Download || match.route == Route::UploadStatus ||
      match.route == Route::Thumb || match.route == Route::View) {
    FUZZ_CHECK(!match.token.empty());
    // The token is already decoded, so "/download/a%2Fb" must not match with the token "a/b".
    FUZZ_CHECK(match.token.find('/') == std::string::npos);
  } else {
    FUZZ_CHECK(match.token.empty());
  }
  if (match.route == Route::Download) FUZZ_CHECK(path == "/download/" + match.token);
  if (match.route == Route::UploadStatus) FUZZ_CHECK(path == "/upload/" + match.token);
  if (match.route == Route::Index) FUZZ_CHECK(path == "/");
  if (match.route == Route::Upload) FUZZ_CHECK(path == "/upload");
  if (match.route == Route::DesktopFiles) FUZZ_CHECK(path == "/desktop-files");
  if (match.route == Route::Favicon) FUZZ_CHECK(path == "/favicon.ico");
  if (match.route == Route::Text) FUZZ_CHECK(path == "/text");
  if (match.route == Route::DesktopTexts) FUZZ_CHECK(path == "/desktop-texts");
  if (match.route == Route::DownloadAll) FUZZ_CHECK(path == "/download-all");
  if (match.route == Route::Thumb) FUZZ_CHECK(path == "/thumb/" + match.token);
  if (match.route == Route::View) FUZZ_CHECK(path == "/view/" + match.token);

  const std::string_view origin = tolvane::detail::origin_form(target);
  if (origin != target) {
    FUZZ_CHECK(origin == "/" || (target.ends_with(origin) && origin.front() == '/') ||
               (target.ends_with(origin) && origin.front() == '?'));
    FUZZ_CHECK(target.size() >= 7 && target.find("://") == 4);
  }

  if (match.route != Route::None) {
    const std::string_view allow = tolvane::detail::allowed_methods(match.route);
    // Beast numbers its verbs from unknown at 0 to unlink, the last one, so this loop tries each
    // known method.
    for (int v = 0; v <= static_cast<int>(verb::unlink); ++v) {
      const auto method = static_cast<verb>(v);
      if (method == verb::unknown) continue;
      FUZZ_CHECK(tolvane::detail::route_allows(match.route, method) == allow_lists(allow, method));
    }
  }
  return 0;
}
