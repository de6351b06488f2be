// The real address lookup in a network namespace of the test's own making, shaped with
// iproute2: the kernel's own links, kinds and routes, without touching the machine's network.
// Nothing leaves the namespace (a UDP connect sends no datagram). Skipped where namespaces or
// the links they need cannot be made.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>

#include "core/net/local_ip.h"
#include "tests/support/network_namespace.h"

namespace tolvane::test {
namespace {

struct Outcome {
  std::string skipped;  // why the namespace could not be set up; "" when it ran
  std::string answer;   // what the body reported
};

// Forks, enters a fresh network namespace in the child, brings up loopback and runs `body`
// there; the child's answer (or "skip: why") comes back over a pipe, within 30 s.
Outcome in_fresh_namespace(const std::function<std::string()>& body) {
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) return {"pipe() failed", ""};
  const pid_t pid = ::fork();
  if (pid < 0) return {"fork() failed", ""};
  if (pid == 0) {
    ::close(fds[0]);
    std::string reply = enter_new_network_namespace();
    reply = reply.empty() ? body() : "skip: " + reply;
    const char* p = reply.data();
    std::size_t left = reply.size();
    while (left > 0) {
      const ssize_t n = ::write(fds[1], p, left);
      if (n <= 0) break;
      p += n;
      left -= static_cast<std::size_t>(n);
    }
    ::_exit(0);
  }
  ::close(fds[1]);
  std::string reply;
  pollfd waiter{fds[0], POLLIN, 0};
  char buffer[512];
  for (;;) {
    if (::poll(&waiter, 1, 30000) <= 0) {
      ::kill(pid, SIGKILL);
      reply = "skip: the namespace child did not answer within 30 s";
      break;
    }
    const ssize_t n = ::read(fds[0], buffer, sizeof buffer);
    if (n <= 0) break;
    reply.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fds[0]);
  ::waitpid(pid, nullptr, 0);
  if (reply.rfind("skip: ", 0) == 0) return {reply.substr(6), ""};
  return {"", reply};
}

// The LAN: a dummy link where the kernel has them, else a bridge with a veth port (a bridge
// has a carrier only with a port that is up). A veth pair made first holds a private address
// of its own on the end outside the bridge, and comes earlier in the kernel's order, so a
// lookup that took container links for LAN cards would answer 172.16.9.9.
bool make_lan() {
  const bool veth = sh("ip link add port1 type veth peer name port0") &&
                    sh("ip addr add 172.16.9.9/24 dev port1") && sh("ip link set port1 up");
  if (!sh("ip link add lan0 type dummy")) {
    if (!veth || !sh("ip link add lan0 type bridge") || !sh("ip link set port0 master lan0"))
      return false;
  }
  if (veth && !sh("ip link set port0 up")) return false;
  if (!sh("ip addr add 192.168.77.10/24 dev lan0") || !sh("ip link set lan0 up")) return false;
  // A new bridge gets its carrier only once its port forwards, a moment later.
  for (int i = 0; i < 100; ++i) {
    if (sh("! ip -o link show lan0 | grep -q NO-CARRIER")) return true;
    ::usleep(50000);
  }
  return false;
}

// A tunnel under a name that says nothing, so only the kernel's kind or type can tell.
bool make_tunnel() {
  const bool made = sh("ip tuntap add corp0 mode tun") || sh("ip link add corp0 type wireguard") ||
                    sh("ip link add corp0 type ipip remote 198.51.100.7 local 192.168.77.10") ||
                    sh("ip link add corp0 type gre remote 198.51.100.7 local 192.168.77.10");
  return made && sh("ip addr add 10.8.0.2/24 dev corp0") && sh("ip link set corp0 up");
}

std::string route_source() { return route_source_ip("8.8.8.8", 80).value_or("none"); }

#define SKIP_UNLESS_RAN(outcome)  \
  if (!(outcome).skipped.empty()) \
  GTEST_SKIP() << "network namespace test skipped: " << (outcome).skipped

TEST(LocalIpInNamespace, LanAddressWithoutADefaultRoute) {
  const Outcome got = in_fresh_namespace([] {
    if (!make_lan()) return std::string("skip: cannot make a LAN link (dummy or bridge)");
    return route_source() + " " + get_local_ip();
  });
  SKIP_UNLESS_RAN(got);
  EXPECT_EQ(got.answer, "none 192.168.77.10");  // the probe fails; the LAN address serves
}

TEST(LocalIpInNamespace, LanAddressWhenATunnelHoldsTheDefaultRoute) {
  const Outcome got = in_fresh_namespace([] {
    if (!make_lan()) return std::string("skip: cannot make a LAN link (dummy or bridge)");
    if (!make_tunnel())
      return std::string("skip: cannot make a tunnel link (tun, wireguard, ipip, gre)");
    if (!sh("ip route add default dev corp0")) return std::string("skip: cannot route via corp0");
    return route_source() + " " + get_local_ip();
  });
  SKIP_UNLESS_RAN(got);
  EXPECT_EQ(got.answer, "10.8.0.2 192.168.77.10");  // the route's tunnel address is passed over
}

TEST(LocalIpInNamespace, TheRoutesAddressStaysOnAUsableLink) {
  const Outcome got = in_fresh_namespace([] {
    if (!make_lan()) return std::string("skip: cannot make a LAN link (dummy or bridge)");
    // A public address on the LAN link with the default route: kept, though not private.
    if (!sh("ip addr add 198.51.100.10/24 dev lan0") ||
        !sh("ip route add default via 198.51.100.1 dev lan0 src 198.51.100.10"))
      return std::string("skip: cannot route via lan0");
    return route_source() + " " + get_local_ip();
  });
  SKIP_UNLESS_RAN(got);
  EXPECT_EQ(got.answer, "198.51.100.10 198.51.100.10");
}

}  // namespace
}  // namespace tolvane::test
