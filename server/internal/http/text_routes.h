#pragma once

#include <string_view>

#include "server/internal/http/exchange.h"
#include "server/received_texts.h"
#include "server/shared_texts.h"

// The two routes of texts, beside the page and its icon (routes.h).
namespace tolvane::detail {

// POST "/text": a text from a phone for the desktop's clipboard, UTF-8 in the body, as
// text/plain (no charset, or charset UTF-8) or with no Content-Type at all; answers "ok" once
// it is in `received`, where the window takes it. 400 when the body is empty or not UTF-8, 413 past MAX_TEXT_BYTES,
// 415 for any other content type.
void post_text(Exchange& ex, ReceivedTexts& received);

// GET "/desktop-texts": the texts the desktop shares, newest first, as a JSON array of
// {"id", "text", "shared"}, "shared" in UTC as "2027-01-01T09:30:00Z".
Response desktop_texts(const Exchange& ex, const SharedTexts& shared);

// Whether a Content-Type names UTF-8 plain text: empty, or "text/plain" with no charset
// parameter or charset UTF-8 (any case, quoted or not).
bool is_utf8_plain_text(std::string_view content_type);

}  // namespace tolvane::detail
