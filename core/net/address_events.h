#pragma once

namespace tolvane {

// A socket that the kernel makes readable whenever an interface, an IPv4 address or an IPv4
// route of this network namespace changes (rtnetlink's multicast groups), non-blocking and
// close-on-exec; -1 when it cannot be had. The caller owns it (close(2)).
int open_address_events();

// Reads and drops every message waiting on such a socket. Never blocks; never throws.
void drain_address_events(int fd);

}  // namespace tolvane
