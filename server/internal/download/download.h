#pragma once

#include <string>

#include "server/internal/download/folder_summaries.h"
#include "server/internal/http/exchange.h"
#include "server/share_registry.h"
#include "server/transfer_events.h"

// The routes by which a phone takes what the desktop shares, each handed the stores it reads
// and the one it tells of downloads. The simple ones return their answer, which the connection
// loop sends; those that stream a file answer through the exchange themselves.
namespace tolvane::detail {

// GET "/desktop-files": the shares whose files can be opened for reading now, as a JSON array,
// registry order: {"token", "name", "size"} for a file, with "thumb": true when "/thumb/<token>"
// has a picture; a shared folder adds "kind": "folder" and "count" (its files), its size being
// theirs together (from `folders`).
Response desktop_files(const Exchange& ex, const ShareRegistry& shares, FolderSummaries& folders);

// GET "/download/<token>": the shared file as an attachment, with ETag and Last-Modified,
// single ranges and If-Range; it ends short when the file changes while it is sent.
void download(Exchange& ex, const std::string& token, ShareRegistry& shares,
              TransferEvents& events);

// GET "/download-all": every listed share in one stored ZIP, streamed with its length known
// before the first byte; 404 when nothing is listed. It ends short when a file changes while
// it is sent or a share is withdrawn.
void download_all(Exchange& ex, ShareRegistry& shares, TransferEvents& events);

// GET "/thumb/<token>": the small JPEG the desktop made of a shared picture; 404 for any other
// share.
Response thumb(const Exchange& ex, const std::string& token, const ShareRegistry& shares);

// GET "/view/<token>": a shared picture of a raster type (JPEG, PNG, GIF, WebP, HEIC, AVIF,
// BMP) inline, so that the phone can show it and save it; nosniff and a sandboxing
// Content-Security-Policy. 404 for every other share, so that nothing else (HTML, SVG, a
// script) is ever shown from the page's origin.
void view(Exchange& ex, const std::string& token, const ShareRegistry& shares);

}  // namespace tolvane::detail
