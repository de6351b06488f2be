#pragma once

#include <string>

#include "server/internal/http/exchange.h"

// The five endpoints and the icon, named after their routes. The simple ones return their
// answer, which the connection loop sends; upload and download, which stream a body, answer
// through the exchange themselves. A failure a route cannot answer itself is thrown and ends
// the connection with a generic 500.
namespace tolvane::detail {

// GET "/": the phone page, unchanged, as text/html.
Response index(const Exchange& ex);

// POST "/upload": saves every multipart part "file" into the received folder, answers "ok";
// with an upload id the file may come in several requests, each answered 202 with what is
// held until the last.
void upload(Exchange& ex);

// GET "/upload/<id>": what the desktop holds of a resumable upload, made durable first, as
// JSON {"held":N} ("done":true and the received file's "name" once the file is saved); 404
// when it holds nothing; the connection closes after it. DELETE drops what is held (the
// phone's user removed the file), 204.
Response upload_status(Exchange& ex, const std::string& id);

// GET "/desktop-files": the shares whose files can be opened for reading now, as a JSON array,
// registry order: {"token", "name", "size"} for a file, with "thumb": true when "/thumb/<token>"
// has a picture; a shared folder adds "kind": "folder" and "count" (its files), its size being
// theirs together.
Response desktop_files(const Exchange& ex);

// GET "/favicon.ico": the program's icon (a PNG, which browsers take at this path too), so a
// phone's tab and bookmark show it; 404 when the program has no icon file.
Response favicon(const Exchange& ex);

// GET "/download/<token>": the shared file as an attachment, with ETag and Last-Modified,
// single ranges and If-Range; it ends short when the file changes while it is sent.
void download(Exchange& ex, const std::string& token);

// GET "/download-all": every listed share in one stored ZIP, streamed with its length known
// before the first byte; 404 when nothing is listed. It ends short when a file changes while
// it is sent or a share is withdrawn.
void download_all(Exchange& ex);

// GET "/thumb/<token>": the small JPEG the desktop made of a shared picture; 404 for any other
// share.
Response thumb(const Exchange& ex, const std::string& token);

// GET "/view/<token>": a shared picture of a raster type (JPEG, PNG, GIF, WebP, HEIC, AVIF,
// BMP) inline, so that the phone can show it and save it; nosniff and a sandboxing
// Content-Security-Policy. 404 for every other share, so that nothing else (HTML, SVG, a
// script) is ever shown from the page's origin.
void view(Exchange& ex, const std::string& token);

}  // namespace tolvane::detail
