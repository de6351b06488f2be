#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

// Which partial gives way when the partials' caps are reached. The order keeps what phones
// stand to lose small and puts a flood on the flooder: first a partial with no bytes (nothing
// to lose), then one of the address that holds the most partials, among those the one with
// the fewest bytes, then the longest idle. So many addresses that flood partials, empty or not,
// never push out one that an address holding one or two has filled.
namespace tolvane::detail {

struct EvictionCandidate {
  std::uint32_t address = 0;
  std::uint64_t bytes = 0;
  std::chrono::system_clock::time_point last_byte;
  bool live = false;  // being written: never a victim
};

// The index of the partial to drop among `partials`, only those of `address` when given;
// nothing when every such partial is live.
std::optional<std::size_t> choose_eviction(const std::vector<EvictionCandidate>& partials,
                                           std::optional<std::uint32_t> address = std::nullopt);

}  // namespace tolvane::detail
