#include <optional>
#include <string>

#include "server/internal/download/download.h"
#include "server/internal/http/gzip.h"
#include "server/internal/http/share_listing.h"

namespace tolvane::detail {

namespace {

// The most threads that compress one list of shares.
constexpr std::size_t LIST_GZIP_PARTS = 4;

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

Response desktop_files(const Exchange& ex, const ShareRegistry& shares, FolderSummaries& folders) {
  // A snapshot first: the files are looked at with the registry's lock released.
  std::string text = share_list_json(
      shares.list(),
      [&folders](const std::string& token, const std::string& path) -> std::optional<FolderCount> {
        const auto summary = folders.get(token, path);
        if (!summary) return std::nullopt;
        return FolderCount{summary->files, summary->bytes};
      });
  // Asked every few seconds while the phone shows the list: the fastest level is enough.
  // A long list is compressed in slices on a few threads, as it was made.
  if (accepts_gzip(ex.request()[http::field::accept_encoding]))
    return gzipped_response(ex, "application/json",
                            gzip_in_parts(text, GZIP_FAST, LIST_GZIP_PARTS));
  return plain_response(ex, "application/json", text);
}

}  // namespace tolvane::detail
