#pragma once

#include "server/internal/http/exchange.h"
#include "server/internal/net/connection_slot.h"

namespace tolvane::detail {

enum class ConnectionEnd {
  Close,  // the connection is done: the caller closes it
  Park,   // idle between requests, nothing buffered: it waits for the next one without a thread
};

// Serves the requests a connection has sent (its socket non-blocking, owned by the caller),
// from the first byte of one, until it is idle, the client closes it, a timeout fires, or an
// answer requires closing. The phase and the bytes read go into `slot`. Never throws: a
// failure ends this connection only.
ConnectionEnd serve_connection(ConnectionSlot& slot, ServerContext& server) noexcept;

}  // namespace tolvane::detail
