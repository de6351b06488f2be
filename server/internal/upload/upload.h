#pragma once

#include <string>

#include "server/internal/http/exchange.h"
#include "server/internal/upload/partial_uploads.h"
#include "server/internal/upload/upload_services.h"

// The two upload routes. They stream a body or drop what is held, and answer through the
// exchange; upload_status() returns its answer for the connection loop to send.
namespace tolvane::detail {

// POST "/upload": saves every multipart part "file" into the received folder, answers "ok";
// with an upload id the file may come in several requests, each answered 202 with what is
// held until the last.
void upload(Exchange& ex, const UploadServices& services);

// GET "/upload/<id>": what the desktop holds of a resumable upload, made durable first, as
// JSON {"held":N} ("done":true and the received file's "name" once the file is saved); 404
// when it holds nothing; the connection closes after it. DELETE drops what is held (the
// phone's user removed the file), 204.
Response upload_status(Exchange& ex, const std::string& id, PartialUploads& partials);

}  // namespace tolvane::detail
