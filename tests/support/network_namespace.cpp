/*
 * Gives a test its own network stack through unshare and the ip command, reporting the first step
 * that fails as text.
 */
#include "tests/support/network_namespace.h"

#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>

namespace tolvane::test {
namespace {

bool write_text(const char* path, const std::string& text) {
  std::ofstream out(path);
  out << text;
  // The flush forces the write now, so a refusal by the kernel shows in the result.
  return static_cast<bool>(out.flush());
}

}  // namespace

bool sh(const std::string& command) {
  const std::string quiet = "(" + command + ") >/dev/null 2>&1";
  const int rc = std::system(quiet.c_str());
  return rc != -1 && WIFEXITED(rc) && WEXITSTATUS(rc) == 0;
}

std::string enter_new_network_namespace() {
  if (!sh("command -v ip")) return "iproute2's ip command is not installed";
  if (::unshare(CLONE_NEWNET) != 0) {
    const std::string direct = std::strerror(errno);
    // Read before unshare: in the new user namespace both would give the overflow ID until the
    // maps are written.
    const uid_t uid = ::getuid();
    const gid_t gid = ::getgid();
    if (::unshare(CLONE_NEWUSER | CLONE_NEWNET) != 0)
      return "unshare(CLONE_NEWNET): " + direct +
             "; with a user namespace: " + std::strerror(errno);
    // Without privilege, gid_map can be written only after setgroups is denied; "0 1000 1" makes
    // outer user 1000 root inside.
    if (!write_text("/proc/self/setgroups", "deny") ||
        !write_text("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
        !write_text("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1"))
      return "cannot map the user into the new user namespace";
  }
  if (!sh("ip link set lo up")) return "cannot bring up lo";
  return "";
}

}  // namespace tolvane::test
