/*
 * Joins the kernel's routing broadcasts on a netlink socket, then empties its queue so that it
 * stops polling readable until the next change.
 */
#include "core/net/address_events.h"

#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <sys/socket.h>
#include <unistd.h>

namespace tolvane {

int open_address_events() {
  const int fd = ::socket(AF_NETLINK, SOCK_RAW | SOCK_NONBLOCK | SOCK_CLOEXEC, NETLINK_ROUTE);
  if (fd < 0) return -1;
  // nl_pid stays 0, so the kernel picks a unique port id at bind.
  sockaddr_nl groups{};
  groups.nl_family = AF_NETLINK;
  groups.nl_groups = RTMGRP_LINK | RTMGRP_IPV4_IFADDR | RTMGRP_IPV4_ROUTE;
  if (::bind(fd, reinterpret_cast<const sockaddr*>(&groups), sizeof groups) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

void drain_address_events(int fd) {
  // The messages themselves do not matter: any of them means "look again".
  char buffer[8192];
  // Each recv removes one whole datagram, cutting off what exceeds the buffer.
  while (::recv(fd, buffer, sizeof buffer, MSG_DONTWAIT) > 0) {
  }
}

}  // namespace tolvane
