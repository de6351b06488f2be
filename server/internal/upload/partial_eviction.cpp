/*
 * Takes the lowest-ranked partial in one pass, after a first pass has counted the partials of each
 * address, live ones included.
 */
#include "server/internal/upload/partial_eviction.h"

#include <map>
#include <tuple>

namespace tolvane::detail {

std::optional<std::size_t> choose_eviction(const std::vector<EvictionCandidate>& partials,
                                           std::optional<std::uint32_t> address) {
  std::map<std::uint32_t, std::size_t> per_address;
  for (const EvictionCandidate& p : partials) ++per_address[p.address];
  // Smaller goes first.
  const auto rank = [&](const EvictionCandidate& p) {
    // false sorts before true, so empty partials lead. The count is negated: an address holding 5
    // (-5) ranks before one holding 2 (-2).
    return std::tuple(p.bytes > 0, -static_cast<std::int64_t>(per_address[p.address]), p.bytes,
                      p.last_byte);
  };
  std::optional<std::size_t> victim;
  for (std::size_t i = 0; i < partials.size(); ++i) {
    const EvictionCandidate& p = partials[i];
    if (p.live || (address && p.address != *address)) continue;
    if (!victim || rank(p) < rank(partials[*victim])) victim = i;
  }
  return victim;
}

}  // namespace tolvane::detail
