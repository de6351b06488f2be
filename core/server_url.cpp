/*
 * Formats the address as given; neither ip nor port is checked.
 */
#include "core/server_url.h"

namespace tolvane {

std::string server_url(const std::string& ip, std::uint16_t port) {
  return "http://" + ip + ":" + std::to_string(port);
}

}  // namespace tolvane
