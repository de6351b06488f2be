#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tolvane {

// The IPv4 address under which phones on the LAN reach this machine, in dotted-decimal form:
// the default route's source address, unless that belongs to a tunnel, a container network or
// the like, or there is no default route; then a private address of a network card (see
// choose_local_ip). "127.0.0.1" when nothing serves.
std::string get_local_ip();

// Every address phones on the LAN may use, best first (get_local_ip's); empty without a
// network. See local_ip_choices.
std::vector<std::string> get_local_ips();

// The source address the kernel picks for a route to probe_ip:port, found by connecting a UDP
// socket (which sends nothing) and reading its local address; nothing on any failure. The
// socket is always closed. Never throws.
std::optional<std::string> route_source_ip(const char* probe_ip, unsigned short port);

}  // namespace tolvane
