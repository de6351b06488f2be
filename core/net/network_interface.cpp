/*
 * Reads the interfaces over one rtnetlink socket in two dumps, links first and addresses second.
 * read_link fills a map keyed by interface index and notes the order of arrival; read_address then
 * looks its interface up in that map, so the dumps cannot be swapped. Both run as callbacks of
 * dump() while the message still lies in its receive buffer, and copy out what they keep. If
 * either dump fails, the result is empty rather than partial.
 */
#include "core/net/network_interface.h"

#include <arpa/inet.h>
#include <linux/if_link.h>
#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <functional>
#include <map>

namespace tolvane {
namespace {

struct Fd {
  int fd;
  ~Fd() {
    if (fd >= 0) ::close(fd);
  }
};

// Sends one dump request of `type` for `family` and hands every answer message to `each`.
// False when the kernel could not be asked or the dump broke off.
bool dump(int fd, std::uint16_t type, unsigned char family,
          const std::function<void(const nlmsghdr&)>& each) {
  struct {
    nlmsghdr header;
    rtgenmsg body;
  } request{};
  request.header.nlmsg_len = sizeof request;
  request.header.nlmsg_type = type;
  request.header.nlmsg_flags = NLM_F_REQUEST | NLM_F_DUMP;
  // The request type doubles as the sequence number, so the two dumps on this socket have
  // different ones and a late answer to the first is not taken for the second.
  request.header.nlmsg_seq = type;
  request.body.rtgen_family = family;
  if (::send(fd, &request, sizeof request, 0) != static_cast<ssize_t>(sizeof request)) return false;

  // The buffer is read as nlmsghdr structures, hence the alignment.
  alignas(nlmsghdr) char buffer[32768];
  // One dump may span several datagrams, and one datagram several messages; only NLMSG_DONE ends
  // it well.
  for (;;) {
    const ssize_t got = ::recv(fd, buffer, sizeof buffer, 0);
    // Covers errors and the receive timeout, which recv reports as -1.
    if (got <= 0) return false;
    auto left = static_cast<unsigned int>(got);
    for (auto* msg = reinterpret_cast<const nlmsghdr*>(buffer); NLMSG_OK(msg, left);
         msg = NLMSG_NEXT(msg, left)) {
      if (msg->nlmsg_seq != type) continue;
      if (msg->nlmsg_type == NLMSG_DONE) return true;
      if (msg->nlmsg_type == NLMSG_ERROR) return false;
      // The kernel sets this flag when its table changed during the dump, so the answers may not
      // fit together.
      if (msg->nlmsg_flags & NLM_F_DUMP_INTR) return false;
      each(*msg);
    }
  }
}

// Calls `each` for every attribute in [first, first + length).
void for_attributes(const rtattr* first, unsigned int length,
                    const std::function<void(const rtattr&)>& each) {
  for (const rtattr* a = first; RTA_OK(a, length); a = RTA_NEXT(a, length)) each(*a);
}

// The payload of a text attribute normally ends in a NUL; strnlen stops there, or at the payload's
// end when there is none.
std::string attribute_text(const rtattr& a) {
  const auto* data = static_cast<const char*>(RTA_DATA(&a));
  const std::size_t size = RTA_PAYLOAD(&a);
  return std::string(data, strnlen(data, size));
}

void read_link(const nlmsghdr& msg, std::map<int, NetworkInterface>& out, std::vector<int>& order) {
  // The length check comes before the cast: a shorter message would not hold a whole ifinfomsg.
  if (msg.nlmsg_type != RTM_NEWLINK || msg.nlmsg_len < NLMSG_LENGTH(sizeof(ifinfomsg))) return;
  const auto* info = static_cast<const ifinfomsg*>(NLMSG_DATA(&msg));
  NetworkInterface iface;
  iface.up = (info->ifi_flags & IFF_UP) != 0 && (info->ifi_flags & IFF_RUNNING) != 0;
  iface.loopback = (info->ifi_flags & IFF_LOOPBACK) != 0;
  iface.point_to_point = (info->ifi_flags & IFF_POINTOPOINT) != 0;
  iface.device_type = info->ifi_type;
  for_attributes(
      IFLA_RTA(info), static_cast<unsigned int>(IFLA_PAYLOAD(&msg)), [&](const rtattr& a) {
        if (a.rta_type == IFLA_IFNAME) iface.name = attribute_text(a);
        if (a.rta_type != IFLA_LINKINFO) return;
        // The link kind is nested one level deeper, inside IFLA_LINKINFO. A link without it keeps
        // an empty link_kind, which interface_role reads as a plain card.
        for_attributes(static_cast<const rtattr*>(RTA_DATA(&a)),
                       static_cast<unsigned int>(RTA_PAYLOAD(&a)), [&](const rtattr& inner) {
                         if (inner.rta_type == IFLA_INFO_KIND)
                           iface.link_kind = attribute_text(inner);
                       });
      });
  // For an index seen before, emplace changes nothing and order gets no second entry, so an
  // interface is listed once.
  if (out.emplace(info->ifi_index, std::move(iface)).second) order.push_back(info->ifi_index);
}

void read_address(const nlmsghdr& msg, std::map<int, NetworkInterface>& out) {
  if (msg.nlmsg_type != RTM_NEWADDR || msg.nlmsg_len < NLMSG_LENGTH(sizeof(ifaddrmsg))) return;
  const auto* info = static_cast<const ifaddrmsg*>(NLMSG_DATA(&msg));
  auto it = out.find(static_cast<int>(info->ifa_index));
  // An address whose link was not in the first dump is dropped, for instance when the interface
  // appeared in between.
  if (info->ifa_family != AF_INET || it == out.end()) return;
  // IFA_LOCAL is this machine's own address; on a point-to-point link IFA_ADDRESS is the peer.
  const void* local = nullptr;
  const void* address = nullptr;
  for_attributes(IFA_RTA(info), static_cast<unsigned int>(IFA_PAYLOAD(&msg)), [&](const rtattr& a) {
    // inet_ntop will read four bytes, so a shorter payload must not be kept.
    if (RTA_PAYLOAD(&a) < sizeof(in_addr)) return;
    if (a.rta_type == IFA_LOCAL) local = RTA_DATA(&a);
    if (a.rta_type == IFA_ADDRESS) address = RTA_DATA(&a);
  });
  const void* own = local != nullptr ? local : address;
  char text[INET_ADDRSTRLEN] = {};
  if (own != nullptr && ::inet_ntop(AF_INET, own, text, sizeof text) != nullptr)
    it->second.ipv4.emplace_back(text);
}

}  // namespace

std::vector<NetworkInterface> list_network_interfaces() {
  Fd sock{::socket(AF_NETLINK, SOCK_RAW | SOCK_CLOEXEC, NETLINK_ROUTE)};
  if (sock.fd < 0) return {};
  timeval timeout{2, 0};  // the kernel answers at once; never hang the start on it
  ::setsockopt(sock.fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);

  std::map<int, NetworkInterface> by_index;
  std::vector<int> order;
  if (!dump(sock.fd, RTM_GETLINK, AF_UNSPEC,
            [&](const nlmsghdr& msg) { read_link(msg, by_index, order); }) ||
      !dump(sock.fd, RTM_GETADDR, AF_INET,
            [&](const nlmsghdr& msg) { read_address(msg, by_index); }))
    return {};

  std::vector<NetworkInterface> out;
  out.reserve(order.size());
  // Each index in order was put there after a successful emplace, so operator[] finds an entry and
  // creates none. Walking order instead of the map keeps the kernel's sequence.
  for (int index : order) out.push_back(std::move(by_index[index]));
  return out;
}

}  // namespace tolvane
