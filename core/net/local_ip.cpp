/*
 * Asks the kernel for the source address of the default route and hands it, with the list of
 * interfaces, to the choice functions, so the single address and the list of choices start from
 * the same kind of input.
 */
#include "core/net/local_ip.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "core/net/address_choice.h"
#include "core/net/network_interface.h"

namespace tolvane {
namespace {

// Any fixed, routable public address serves: a UDP connect only
// makes the kernel pick a route, no datagram leaves the machine.
constexpr const char* PROBE_IP = "8.8.8.8";
constexpr unsigned short PROBE_PORT = 80;

// Closes the socket on every return path of route_source_ip; a negative descriptor, left by a
// failed socket call, is skipped.
struct SocketCloser {
  int fd;
  ~SocketCloser() {
    if (fd >= 0) ::close(fd);
  }
};

}  // namespace

std::optional<std::string> route_source_ip(const char* probe_ip, unsigned short port) {
  SocketCloser sock{::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0)};
  if (sock.fd < 0) return std::nullopt;

  sockaddr_in target{};
  target.sin_family = AF_INET;
  target.sin_port = htons(port);
  if (::inet_pton(AF_INET, probe_ip, &target.sin_addr) != 1) return std::nullopt;
  if (::connect(sock.fd, reinterpret_cast<const sockaddr*>(&target), sizeof target) != 0)
    return std::nullopt;

  // connect has fixed the socket's local address, so getsockname can read it; the local port is
  // ignored.
  sockaddr_in local{};
  socklen_t len = sizeof local;
  if (::getsockname(sock.fd, reinterpret_cast<sockaddr*>(&local), &len) != 0) return std::nullopt;
  char text[INET_ADDRSTRLEN] = {};
  if (::inet_ntop(AF_INET, &local.sin_addr, text, sizeof text) == nullptr) return std::nullopt;
  return std::string(text);
}

std::string get_local_ip() {
  return choose_local_ip(route_source_ip(PROBE_IP, PROBE_PORT), list_network_interfaces());
}

std::vector<std::string> get_local_ips() {
  return local_ip_choices(route_source_ip(PROBE_IP, PROBE_PORT), list_network_interfaces());
}

}  // namespace tolvane
