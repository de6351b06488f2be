#pragma once

#include <filesystem>

#include "server/internal/http/exchange.h"

// The page and its icon. Like every route that answers at once, they return their answer,
// which the connection loop sends; routes that stream a body answer through the exchange
// themselves. A failure a route cannot answer itself is thrown and ends the connection with a
// generic 500.
namespace tolvane::detail {

// GET "/": the phone page, unchanged, as text/html.
Response index(const Exchange& ex);

// GET "/favicon.ico": the program's icon at `icon_path` (a PNG, which browsers take at this
// path too), so a phone's tab and bookmark show it; 404 when the program has no icon file.
Response favicon(const Exchange& ex, const std::filesystem::path& icon_path);

}  // namespace tolvane::detail
