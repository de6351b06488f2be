#include "core/net/free_port.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace tolvane {
namespace {

// Whether a listener could open address:port now: the same options as the server's own
// socket (SO_REUSEADDR, no SO_REUSEPORT), so a port in TIME_WAIT counts as free, as it is.
bool can_listen(in_addr address, std::uint16_t port) {
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  int one = 1;
  ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
  sockaddr_in sa{};
  sa.sin_family = AF_INET;
  sa.sin_port = htons(port);
  sa.sin_addr = address;
  const bool ok =
      ::bind(fd, reinterpret_cast<const sockaddr*>(&sa), sizeof sa) == 0 && ::listen(fd, 1) == 0;
  ::close(fd);
  return ok;
}

}  // namespace

std::optional<std::uint16_t> next_free_port(const std::string& bind_address, std::uint16_t after,
                                            int tries) {
  in_addr address{};
  if (::inet_pton(AF_INET, bind_address.c_str(), &address) != 1) return std::nullopt;
  for (int port = after + 1; port <= 65535 && tries > 0; ++port, --tries)
    if (can_listen(address, static_cast<std::uint16_t>(port)))
      return static_cast<std::uint16_t>(port);
  return std::nullopt;
}

}  // namespace tolvane
