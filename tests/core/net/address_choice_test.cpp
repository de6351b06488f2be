// Choosing the address for phones over made-up interface lists.
#include <gtest/gtest.h>
#include <net/if_arp.h>

#include <optional>
#include <string>
#include <vector>

#include "core/net/address_choice.h"

namespace tolvane::test {
namespace {

// Hands made-up interface lists to choose_local_ip, local_ip_choices and is_private_ipv4 and
// compares the answers, so the machine's own network plays no part. The builders stack: of_kind,
// tunnel and loopback start from card, an Ethernet interface that is up, and change only what sets
// theirs apart. Table rows pair a route address and a list of interfaces with the expected result.
// The order inside a list matters, since some rows rest on which usable interface comes first.
NetworkInterface card(std::string name, std::vector<std::string> ipv4, bool up = true) {
  NetworkInterface i;
  i.name = std::move(name);
  // One flag stands for both a downed link and a missing carrier; rows for such interfaces pass
  // false.
  i.up = up;
  i.device_type = ARPHRD_ETHER;
  i.ipv4 = std::move(ipv4);
  return i;
}

// The device type stays Ethernet as card set it, so a tap device built here differs from a real
// card only by its kind.
NetworkInterface of_kind(std::string name, std::string kind, std::vector<std::string> ipv4) {
  NetworkInterface i = card(std::move(name), std::move(ipv4));
  i.link_kind = std::move(kind);
  return i;
}

// With the defaults the kind is empty, which leaves the device type and the point-to-point flag to
// give the tunnel away.
NetworkInterface tunnel(std::string name, std::vector<std::string> ipv4,
                        std::uint16_t type = ARPHRD_NONE, std::string kind = "") {
  NetworkInterface i = card(std::move(name), std::move(ipv4));
  i.device_type = type;
  // ARPHRD_IPGRE leaves this false, so the GRE row, which has no kind either, can be told only by
  // its device type.
  i.point_to_point = type == ARPHRD_NONE || type == ARPHRD_PPP;
  i.link_kind = std::move(kind);
  return i;
}

NetworkInterface loopback() {
  NetworkInterface i = card("lo", {"127.0.0.1"});
  i.loopback = true;
  i.device_type = ARPHRD_LOOPBACK;
  return i;
}

TEST(AddressChoice, PicksAnAddressPhonesCanReach) {
  struct Case {
    const char* why;
    // nullopt means no default route; the choice then rests on the interfaces alone.
    std::optional<std::string> route;
    std::vector<NetworkInterface> interfaces;
    std::string want;
  };
  const Case cases[] = {
      {"the route's card: kept",
       "192.168.1.20",
       {loopback(), card("enp3s0", {"192.168.1.20"}), card("wlan0", {"10.0.0.7"})},
       "192.168.1.20"},
      {"the route's card holds a public address: kept all the same",
       "203.0.113.9",
       {card("eth0", {"203.0.113.9"}), card("wlan0", {"192.168.1.5"})},
       "203.0.113.9"},
      {"a bridge holding the route is usable: kept",
       "192.168.1.2",
       {card("eth0", {}), of_kind("br0", "bridge", {"192.168.1.2"})},
       "192.168.1.2"},
      {"route address on no known interface: kept",
       "192.168.9.9",
       {card("eth0", {"192.168.1.5"})},
       "192.168.9.9"},
      {"a VPN (tun, device type none) takes the default route",
       "10.8.0.2",
       {loopback(), tunnel("corp0", {"10.8.0.2"}, ARPHRD_NONE, "tun"),
        card("wlp2s0", {"192.168.1.30"})},
       "192.168.1.30"},
      {"WireGuard, told by its kind whatever its name",
       "10.66.0.2",
       {card("eth0", {"172.20.1.4"}), tunnel("home", {"10.66.0.2"}, ARPHRD_NONE, "wireguard")},
       "172.20.1.4"},
      {"GRE, told by its device type",
       "10.1.1.1",
       {tunnel("office", {"10.1.1.1"}, ARPHRD_IPGRE), card("eth0", {"192.168.0.4"})},
       "192.168.0.4"},
      {"a tap device (Ethernet type, kind tun) is a tunnel too",
       "10.147.17.3",
       {of_kind("vpn1", "tun", {"10.147.17.3"}), card("eth0", {"192.168.2.8"})},
       "192.168.2.8"},
      {"PPP holds the route",
       "10.64.0.1",
       {tunnel("ppp0", {"10.64.0.1"}, ARPHRD_PPP), card("eth0", {"192.168.2.9"})},
       "192.168.2.9"},
      {"no default route: the LAN card",
       std::nullopt,
       {loopback(), card("eth0", {"192.168.43.10"})},
       "192.168.43.10"},
      {"no route, private ranges only: 172.16/12 and not 172.32",
       std::nullopt,
       {card("eth0", {"169.254.3.3", "172.32.0.1", "172.31.255.1"})},
       "172.31.255.1"},
      {"no route: 172.15 is public", std::nullopt, {card("eth0", {"172.15.0.1"})}, "127.0.0.1"},
      {"cards before a bridge, a bond or a VLAN",
       std::nullopt,
       {of_kind("br0", "bridge", {"192.168.5.1"}), of_kind("bond0", "bond", {"10.0.0.2"}),
        of_kind("eth0.7", "vlan", {"10.7.0.2"}), card("wlan0", {"192.168.1.50"})},
       "192.168.1.50"},
      {"without a card with a LAN address, a bridge serves",
       std::nullopt,
       {card("eth0", {}), of_kind("br0", "bridge", {"192.168.5.1"})},
       "192.168.5.1"},
      {"a dummy serves when nothing better is there",
       std::nullopt,
       {of_kind("lan0", "dummy", {"10.9.0.1"})},
       "10.9.0.1"},
      {"interfaces that are down or without carrier are passed over",
       std::nullopt,
       {card("eth0", {"192.168.1.7"}, false), card("eth1", {"192.168.8.7"})},
       "192.168.8.7"},
      {"container and VM networks are never chosen",
       std::nullopt,
       {of_kind("docker0", "bridge", {"172.17.0.1"}),
        of_kind("br-3f2a9c1d0b7e", "bridge", {"172.18.0.1"}),
        of_kind("virbr0", "bridge", {"192.168.122.1"}), of_kind("lxcbr0", "bridge", {"10.0.3.1"}),
        of_kind("podman0", "bridge", {"10.88.0.1"}), card("vmnet8", {"192.168.150.1"}),
        card("vboxnet0", {"192.168.56.1"}), of_kind("peer7", "veth", {"10.200.0.1"}),
        card("eno1", {"192.168.1.4"})},
       "192.168.1.4"},
      {"overlay VPNs are never chosen",
       std::nullopt,
       {of_kind("ztabcdef12", "tun", {"10.147.20.5"}), tunnel("tailscale0", {"100.101.1.1"}),
        card("eth0", {"10.1.2.3"})},
       "10.1.2.3"},
      {"a bridge named br-something that Docker did not make is usable",
       std::nullopt,
       {of_kind("br-lan", "bridge", {"192.168.1.1"})},
       "192.168.1.1"},
      {"only a tunnel: the route's address as before",
       "10.8.0.2",
       {loopback(), tunnel("tun0", {"10.8.0.2"})},
       "10.8.0.2"},
      {"no route and nothing usable: loopback as before",
       std::nullopt,
       {loopback(), of_kind("docker0", "bridge", {"172.17.0.1"})},
       "127.0.0.1"},
      {"no interfaces known: the route's address", "192.168.1.20", {}, "192.168.1.20"},
      {"no route and no interfaces", std::nullopt, {}, "127.0.0.1"},
      {"the first private address of the first usable card",
       std::nullopt,
       {card("eth0", {"198.51.100.1", "10.0.0.9", "10.0.0.10"}), card("eth1", {"10.1.0.1"})},
       "10.0.0.9"},
  };
  // EXPECT rather than ASSERT, so one failing row does not hide the rows after it.
  for (const Case& c : cases) EXPECT_EQ(choose_local_ip(c.route, c.interfaces), c.want) << c.why;
}

// The choices the window offers: the chosen address first, then the other private addresses
// of usable interfaces that are up, cards first, each once; none without a network.
TEST(LocalIpChoices, BestFirstThenTheOtherLanAddresses) {
  struct Case {
    const char* why;
    std::optional<std::string> route;
    std::vector<NetworkInterface> interfaces;
    std::vector<std::string> want;
  };
  const std::vector<Case> cases = {
      {"one card, one address", "192.168.1.20", {card("eth0", {"192.168.1.20"})}, {"192.168.1.20"}},
      {"the route's card first, then a bridge, then a second card's address",
       "192.168.1.20",
       {of_kind("br0", "bridge", {"10.5.0.1"}), card("eth0", {"192.168.1.20", "10.0.0.4"}),
        card("wlan0", {"192.168.8.3"})},
       {"192.168.1.20", "10.0.0.4", "192.168.8.3", "10.5.0.1"}},
      {"down, tunnel, container and public addresses are no choice",
       std::nullopt,
       {card("eth0", {"192.168.1.7"}, false), tunnel("tun0", {"10.8.0.2"}),
        of_kind("docker0", "bridge", {"172.17.0.1"}), card("eth1", {"203.0.113.5", "10.1.0.1"})},
       {"10.1.0.1"}},
      {"loopback only: no network", std::nullopt, {loopback()}, {}},
      {"only a container bridge: no network",
       std::nullopt,
       {loopback(), of_kind("docker0", "bridge", {"172.17.0.1"})},
       {}},
  };
  // Comparing whole vectors checks the order and catches duplicates as well as missing addresses.
  for (const Case& c : cases) EXPECT_EQ(local_ip_choices(c.route, c.interfaces), c.want) << c.why;
}

TEST(AddressChoice, PrivateRanges) {
  // The first and last address of 10/8, 172.16/12 and 192.168/16, so a bound that is off by one
  // shows.
  for (const char* ip : {"10.0.0.0", "10.255.255.255", "172.16.0.0", "172.31.255.255",
                         "192.168.0.0", "192.168.255.255"})
    EXPECT_TRUE(is_private_ipv4(ip)) << ip;
  // The neighbours just outside each range come first, then shared, link-local and loopback
  // addresses, which are not private here. The rest are not four-part addresses: "192.168.1" would
  // pass a check that looked only at the prefix.
  for (const char* ip :
       {"9.255.255.255", "11.0.0.0", "172.15.255.255", "172.32.0.0", "192.167.255.255",
        "192.169.0.0", "100.64.0.1", "169.254.1.1", "127.0.0.1", "", "192.168.1", "not an address"})
    EXPECT_FALSE(is_private_ipv4(ip)) << ip;
}

}  // namespace
}  // namespace tolvane::test
