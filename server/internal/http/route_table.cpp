/*
 * Keeps one handler per route in an array indexed by the route's enum value, and answers 404 where
 * a slot was left empty.
 */
#include "server/internal/http/route_table.h"

#include <utility>

namespace tolvane::detail {

void RouteTable::add(Route route, Handler handler) {
  handlers_[static_cast<std::size_t>(route)] = std::move(handler);
}

void RouteTable::serve(Route route, Exchange& ex, const std::string& token) const {
  const Handler& handler = handlers_[static_cast<std::size_t>(route)];
  if (!handler) return ex.send_error(http::status::not_found);
  handler(ex, token);
}

}  // namespace tolvane::detail
