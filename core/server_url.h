#pragma once

#include <cstdint>
#include <string>

namespace tolvane {

// "http://" + ip + ":" + port, no trailing slash.
std::string server_url(const std::string& ip, std::uint16_t port);

}  // namespace tolvane
