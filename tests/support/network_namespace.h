#pragma once

#include <string>

namespace tolvane::test {

// Runs a shell command quietly; true when it exited with 0.
bool sh(const std::string& command);

// Moves the calling thread (and the threads it starts later) into a new network namespace:
// directly with the privilege, else inside a new user namespace that maps the caller to root;
// then brings up its loopback. Returns "" or why it failed (iproute2's ip missing too).
std::string enter_new_network_namespace();

}  // namespace tolvane::test
