// Who keeps a place at the connection cap: the busiest address gives up its connection that
// makes the least progress to a newcomer from an address holding fewer; equal shares refuse.
#include "server/internal/net/admission.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <linux/tcp.h>
#include <netinet/in.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

namespace tolvane::test {
namespace {

using detail::Admission;
using detail::ConnectionPhase;
using detail::ConnectionSlot;

constexpr std::uint32_t A = 0x0a000001, B = 0x0a000002, C = 0x0a000003;

// A descriptor for the admission to own and close (no socket is needed to choose).
int some_fd() { return ::eventfd(0, EFD_CLOEXEC); }

ConnectionSlot* take(Admission& admission, std::uint32_t peer, int cap) {
  int fd = some_fd();
  auto decision = admission.admit(fd, peer, cap);
  if (!decision.slot) ::close(fd);
  return decision.slot;
}

void read_now(ConnectionSlot& slot, ConnectionPhase phase, std::uint64_t bytes) {
  slot.enter(phase);
  slot.read_bytes() += bytes;
}

TEST(Admission, TheBusiestAddressGivesUpItsLeastProgressFirst) {
  constexpr int CAP = 4;
  Admission admission(16);
  // A holds every place: one idle, a slow header, a slow body, and an upload that moves.
  std::vector<ConnectionSlot*> a;
  for (int i = 0; i < CAP; ++i) a.push_back(take(admission, A, CAP));
  ASSERT_EQ(admission.live(), CAP);
  read_now(*a[0], ConnectionPhase::Header, 10);
  read_now(*a[1], ConnectionPhase::Body, 3000);
  read_now(*a[2], ConnectionPhase::Body, 50u << 20);
  // a[3] stays parked: idle, so it goes first.

  // B, with none, takes the idle one, then the slowest: 10 header bytes against 3,000 body
  // bytes.
  ConnectionSlot* b1 = take(admission, B, CAP);
  ASSERT_NE(b1, nullptr);
  EXPECT_EQ(admission.open(), CAP);  // the parked one was closed at once
  ConnectionSlot* b2 = take(admission, B, CAP);
  ASSERT_NE(b2, nullptr);
  EXPECT_TRUE(a[0]->displaced());  // its thread closes it
  EXPECT_FALSE(a[1]->displaced());
  EXPECT_FALSE(a[2]->displaced());
  EXPECT_EQ(admission.live(), CAP);
  EXPECT_EQ(admission.open(), CAP + 1);
  admission.close(a[0]);
  EXPECT_EQ(admission.open(), CAP);

  // A holds 2 (one slow body, one moving upload), B holds 2: no address holds two more than
  // B, so another from B is refused, and one from C takes A's slow body, never the upload.
  EXPECT_EQ(take(admission, B, CAP), nullptr);
  read_now(*b1, ConnectionPhase::Body, 60u << 20);
  read_now(*b2, ConnectionPhase::Body, 60u << 20);
  ASSERT_NE(take(admission, C, CAP), nullptr);
  EXPECT_TRUE(a[1]->displaced());
  EXPECT_FALSE(a[2]->displaced());
  admission.close(a[1]);
  // Now every place moves fast or is as fair as it gets: refused.
  EXPECT_EQ(take(admission, 0x0a000004, CAP), nullptr);
  // A displaced connection never goes back to the poll set.
  EXPECT_EQ(admission.live(), CAP);
  admission.stop_parking();
  EXPECT_FALSE(admission.park(a[2]));
}

// A loopback TCP connection: the server's end, and the client's in `client`. With `fill`, the
// server has written until the client, who never reads, closed its window.
int tcp_pair(int& client, bool fill) {
  int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in sa{};
  sa.sin_family = AF_INET;
  sa.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t len = sizeof sa;
  ::bind(listener, reinterpret_cast<sockaddr*>(&sa), sizeof sa);
  ::listen(listener, 1);
  ::getsockname(listener, reinterpret_cast<sockaddr*>(&sa), &len);
  client = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  int small = 4096;
  ::setsockopt(client, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
  ::connect(client, reinterpret_cast<sockaddr*>(&sa), sizeof sa);
  int server = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
  ::close(listener);
  const std::string chunk(65536, 'd');
  while (fill && ::send(server, chunk.data(), chunk.size(), MSG_NOSIGNAL) > 0) {
  }
  // The client's last acknowledgement, the one that closes the window, comes a moment later.
  for (int i = 0; fill && i < 200; ++i) {
    tcp_info info{};
    socklen_t info_len = sizeof info;
    if (::getsockopt(server, IPPROTO_TCP, TCP_INFO, &info, &info_len) == 0 &&
        info.tcpi_snd_wnd == 0)
      break;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return server;
}

TEST(Admission, AConnectionWaitingAfterItsAnswerCountsAsIdle) {
  constexpr int CAP = 2;
  Admission admission(16);
  ConnectionSlot* slow = take(admission, A, CAP);
  ConnectionSlot* waiting = take(admission, A, CAP);
  read_now(*slow, ConnectionPhase::Header, 1);
  read_now(*waiting, ConnectionPhase::Waiting, 0);
  // Its thread still holds it, so it is shut down for that thread to close, not closed here.
  ASSERT_NE(take(admission, B, CAP), nullptr);
  EXPECT_TRUE(waiting->displaced());
  EXPECT_FALSE(slow->displaced());
  EXPECT_EQ(admission.open(), CAP + 1);
  admission.close(waiting);
  EXPECT_EQ(admission.open(), CAP);
}

TEST(Admission, AnAnswerItsClientStoppedReadingMayBeDisplacedOneGoingOutNot) {
  constexpr int CAP = 2;
  Admission admission(16);
  int stalled_client = -1, open_client = -1;
  ConnectionSlot* stalled = admission.admit(tcp_pair(stalled_client, true), A, CAP).slot;
  ConnectionSlot* going = admission.admit(tcp_pair(open_client, false), A, CAP).slot;
  ASSERT_TRUE(stalled && going);
  stalled->enter(ConnectionPhase::Answer);
  going->enter(ConnectionPhase::Answer);
  ASSERT_NE(take(admission, B, CAP), nullptr);
  EXPECT_TRUE(stalled->displaced());
  EXPECT_FALSE(going->displaced());
  admission.close(stalled);
  EXPECT_EQ(take(admission, C, CAP), nullptr);  // one each: even
  admission.close(going);
  ::close(stalled_client);
  ::close(open_client);
}

TEST(Admission, OneAddressKeepsToItsShareBelowTheCap) {
  Admission admission(2);
  EXPECT_NE(take(admission, A, 100), nullptr);
  EXPECT_NE(take(admission, A, 100), nullptr);
  EXPECT_EQ(take(admission, A, 100), nullptr);
  EXPECT_NE(take(admission, B, 100), nullptr);
  EXPECT_EQ(admission.live(), 3);
}

}  // namespace
}  // namespace tolvane::test
