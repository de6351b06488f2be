#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "server/internal/http/failure_log.h"
#include "server/internal/http/large_buffer_budget.h"
#include "server/internal/http/private_link.h"
#include "server/internal/http/route_table.h"
#include "server/internal/net/connection_slot.h"

namespace tolvane::detail {

// The limits every request of a connection is held to (ServerSettings has their meanings).
struct ConnectionLimits {
  std::chrono::milliseconds header_timeout;
  std::chrono::milliseconds body_timeout;
  std::chrono::milliseconds send_timeout;
  std::uint64_t min_body_rate;
  std::chrono::milliseconds rate_window;
  std::size_t header_limit;
};

// What the connections of one server share: fixed at start, or safe from any thread.
struct ConnectionServices {
  ConnectionLimits limits;
  const std::vector<std::string>& host_names;  // the names Host may carry besides an IP literal
  const PrivateLink& private_link;
  FailureLog& failures;
  LargeBufferBudget& large_buffers;
  const RouteTable& routes;
};

enum class ConnectionEnd {
  Close,  // the connection is done: the caller closes it
  Park,   // idle between requests, nothing buffered: it waits for the next one without a thread
};

// Serves the requests a connection has sent (its socket non-blocking, owned by the caller),
// from the first byte of one, until it is idle, the client closes it, a timeout fires, or an
// answer requires closing. The phase and the bytes read go into `slot`. Never throws: a
// failure ends this connection only.
ConnectionEnd serve_connection(ConnectionSlot& slot, const ConnectionServices& server) noexcept;

}  // namespace tolvane::detail
