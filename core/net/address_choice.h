#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/net/network_interface.h"

namespace tolvane {

// How an interface serves as the address shown to phones.
enum class InterfaceRole {
  Unusable,   // loopback, a tunnel, a container or virtual-machine network, an overlay VPN
  Preferred,  // a plain network card, wired or wireless
  Other,      // usable, but only when no card has a LAN address (bond, VLAN, bridge, dummy...)
};

// The role by the kernel's device type and link kind, and by the names that container,
// virtual-machine and overlay-VPN software gives its interfaces. Up or down plays no part here.
InterfaceRole interface_role(const NetworkInterface& iface);

// True for addresses in 10/8, 172.16/12 and 192.168/16.
bool is_private_ipv4(std::string_view dotted);

// The address for phones, given the default route's source address (nothing when the route
// probe failed) and the interfaces. The route's address stays when its interface is usable
// (or unknown); otherwise, or without a route, the first private address of an interface that
// is up and usable, cards before other kinds; with none, the route's address after all, or
// "127.0.0.1".
std::string choose_local_ip(const std::optional<std::string>& route_source,
                            const std::vector<NetworkInterface>& interfaces);

// Every address a phone may use, best first: choose_local_ip's, then the other private
// addresses of interfaces that are up and usable, cards before other kinds, each once. Empty
// when choose_local_ip finds only a loopback address: the machine has no network.
std::vector<std::string> local_ip_choices(const std::optional<std::string>& route_source,
                                          const std::vector<NetworkInterface>& interfaces);

}  // namespace tolvane
