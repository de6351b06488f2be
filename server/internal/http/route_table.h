#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <string>

#include "server/internal/http/exchange.h"
#include "server/internal/http/route_match.h"

namespace tolvane::detail {

// The handler of each route. The server fills it in once, where it hands each route the
// settings and stores that route needs; the connections then only read it (any thread).
class RouteTable {
 public:
  // `token` is RouteMatch::token: the segment after "/download/", "/upload/", ….
  using Handler = std::function<void(Exchange& ex, const std::string& token)>;

  // Replaces the handler of `route` (not Route::None).
  void add(Route route, Handler handler);
  // Runs the handler of `route`; a route without one is answered 404, as an unknown path is.
  void serve(Route route, Exchange& ex, const std::string& token) const;

 private:
  static constexpr std::size_t ROUTE_COUNT = static_cast<std::size_t>(Route::View) + 1;
  std::array<Handler, ROUTE_COUNT> handlers_{};
};

}  // namespace tolvane::detail
