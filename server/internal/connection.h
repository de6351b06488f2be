#pragma once

#include "server/internal/exchange.h"

namespace tolvane::detail {

// Serves one accepted socket (non-blocking, owned by the caller) request after request until
// the client closes it, a timeout fires, or an answer requires closing. Never throws: a
// failure ends this connection only.
void serve_connection(int fd, const ServerContext& server) noexcept;

}  // namespace tolvane::detail
