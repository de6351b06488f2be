#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace tolvane {

// The first TCP port after `after` (up to `tries` ports, never past 65535) that a listening
// socket on bind_address (dotted IPv4) can open now, found by binding and closing it at once;
// nothing when none can, or bind_address is no IPv4 address. Another program may take the port
// before it is used. Never throws; any thread.
std::optional<std::uint16_t> next_free_port(const std::string& bind_address, std::uint16_t after,
                                            int tries = 100);

}  // namespace tolvane
