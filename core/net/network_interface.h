#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tolvane {

// What the kernel says of one network interface, as far as choosing the address for phones
// needs it.
struct NetworkInterface {
  std::string name;
  bool up = false;                // administratively up and with a carrier (IFF_UP, IFF_RUNNING)
  bool loopback = false;          // IFF_LOOPBACK
  bool point_to_point = false;    // IFF_POINTOPOINT: a tunnel or a dial-up link
  std::uint16_t device_type = 0;  // ARPHRD_* (1 for Ethernet and Wi-Fi)
  std::string link_kind;          // the driver's link kind ("tun", "veth", "bridge"...); "" for a
                                  // plain network card, wired or wireless
  std::vector<std::string> ipv4;  // its IPv4 addresses in dotted-decimal form, primary first
};

// Every interface of this machine's network namespace in the kernel's order, read over
// rtnetlink. Empty when the kernel cannot be asked. Never throws.
std::vector<NetworkInterface> list_network_interfaces();

}  // namespace tolvane
