#include "core/net/address_choice.h"

#include <arpa/inet.h>
#include <linux/if_arp.h>  // glibc's <net/if_arp.h> lacks ARPHRD_IP6GRE
#include <netinet/in.h>

#include <algorithm>
#include <array>
#include <cctype>

namespace tolvane {
namespace {

// Link kinds of tunnels (VPNs and IP-in-IP encapsulations), of overlays that carry container
// traffic, and of the host ends of container and virtual-machine links.
// ("tun" covers tap devices too: ZeroTier's and OpenVPN's, for one.)
constexpr std::array<std::string_view, 18> UNUSABLE_KINDS = {
    "tun",    "wireguard", "gre",   "gretap", "ip6gre", "ip6gretap",
    "erspan", "ip6erspan", "ipip",  "ip6tnl", "sit",    "vti",
    "vti6",   "xfrm",      "vxlan", "geneve", "veth",   "macvtap"};

// Device types (ARPHRD_*) of loopback and of links that only tunnel (a tun device has none,
// PPP is dial-up or a VPN): phones on the LAN never reach them.
constexpr std::array<std::uint16_t, 10> NON_LAN_TYPES = {
    ARPHRD_LOOPBACK, ARPHRD_NONE, ARPHRD_VOID,  ARPHRD_PPP,   ARPHRD_TUNNEL,
    ARPHRD_TUNNEL6,  ARPHRD_SIT,  ARPHRD_IPDDP, ARPHRD_IPGRE, ARPHRD_IP6GRE};

// Name prefixes that VPN, overlay, container and virtual-machine software gives the interfaces
// it makes, for those whose kind alone does not show it (Docker's and libvirt's bridges,
// VMware's and VirtualBox's host adapters).
constexpr std::array<std::string_view, 17> UNUSABLE_PREFIXES = {
    "tun",     "tap",    "wg",  "zt",      "tailscale", "docker",  "virbr", "lxcbr", "lxdbr",
    "incusbr", "podman", "cni", "flannel", "vmnet",     "vboxnet", "veth",  "utun"};

bool is_docker_network_bridge(std::string_view name) {
  // Docker names a user-defined network's bridge "br-" and 12 hexadecimal digits.
  if (name.size() != 15 || name.substr(0, 3) != "br-") return false;
  return std::all_of(name.begin() + 3, name.end(),
                     [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; });
}

template <typename List, typename Value>
bool contains(const List& list, const Value& value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

InterfaceRole interface_role(const NetworkInterface& iface) {
  if (iface.loopback || iface.point_to_point) return InterfaceRole::Unusable;
  if (contains(NON_LAN_TYPES, iface.device_type)) return InterfaceRole::Unusable;
  if (contains(UNUSABLE_KINDS, std::string_view(iface.link_kind))) return InterfaceRole::Unusable;
  const std::string_view name = iface.name;
  for (std::string_view prefix : UNUSABLE_PREFIXES)
    if (name.starts_with(prefix)) return InterfaceRole::Unusable;
  if (is_docker_network_bridge(name)) return InterfaceRole::Unusable;
  if (iface.device_type == ARPHRD_ETHER && iface.link_kind.empty()) return InterfaceRole::Preferred;
  return InterfaceRole::Other;
}

bool is_private_ipv4(std::string_view dotted) {
  in_addr addr{};
  if (::inet_pton(AF_INET, std::string(dotted).c_str(), &addr) != 1) return false;
  const std::uint32_t a = ntohl(addr.s_addr);
  return (a >> 24) == 10 || (a >> 20) == ((172u << 4) | 1u) || (a >> 16) == ((192u << 8) | 168u);
}

std::string choose_local_ip(const std::optional<std::string>& route_source,
                            const std::vector<NetworkInterface>& interfaces) {
  if (route_source) {
    auto holder = std::find_if(interfaces.begin(), interfaces.end(), [&](const auto& iface) {
      return contains(iface.ipv4, *route_source);
    });
    if (holder == interfaces.end() || interface_role(*holder) != InterfaceRole::Unusable)
      return *route_source;
  }
  for (InterfaceRole wanted : {InterfaceRole::Preferred, InterfaceRole::Other}) {
    for (const NetworkInterface& iface : interfaces) {
      if (!iface.up || interface_role(iface) != wanted) continue;
      for (const std::string& ip : iface.ipv4)
        if (is_private_ipv4(ip)) return ip;
    }
  }
  return route_source.value_or("127.0.0.1");
}

std::vector<std::string> local_ip_choices(const std::optional<std::string>& route_source,
                                          const std::vector<NetworkInterface>& interfaces) {
  std::vector<std::string> out;
  const std::string best = choose_local_ip(route_source, interfaces);
  if (best.starts_with("127.")) return out;
  out.push_back(best);
  for (InterfaceRole wanted : {InterfaceRole::Preferred, InterfaceRole::Other}) {
    for (const NetworkInterface& iface : interfaces) {
      if (!iface.up || interface_role(iface) != wanted) continue;
      for (const std::string& ip : iface.ipv4)
        if (is_private_ipv4(ip) && !contains(out, ip)) out.push_back(ip);
    }
  }
  return out;
}

}  // namespace tolvane
