#pragma once

#include <string>

namespace tolvane {

// The IPv4 address this machine would use to reach the internet, in dotted-decimal form,
// found by connecting a UDP socket (which sends nothing) and reading its local address.
// Returns "127.0.0.1" on any failure; the socket is always closed.
std::string get_local_ip();

// The same probe towards probe_ip:port (exposed for tests). Never throws.
std::string get_local_ip(const char* probe_ip, unsigned short port);

}  // namespace tolvane
