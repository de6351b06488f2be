// Phones keep working while attackers hold every connection they may: some idle, some
// trickling a header, some trickling a body, reconnecting as they are cut off; first from
// one address, then from seventy at the global cap. Loopback only; bounded in time (a few
// seconds) and count.
#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/server_fixture.h"

namespace tolvane::test {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr int ATTACKER_CONNECTIONS = 16;  // the per-address cap
constexpr int ATTACKER_THREADS = 24;      // it tries for more
constexpr int PHONES = 10;
constexpr auto LOAD_TIME = 4s;  // the phones go round after round for this long
constexpr int MAX_ROUNDS = 40;
constexpr auto ANSWER_WITHIN = 3s;

class LoadTest : public ServerTest {
 protected:
  void configure(ServerSettings& s) override {
    s.max_connections_per_address = ATTACKER_CONNECTIONS;
    // Room for the attacker's share and every phone, not for all the attacker asks for.
    s.max_connections = ATTACKER_CONNECTIONS + PHONES + 4;
    s.idle_timeout = 400ms;
    s.header_timeout = 800ms;
    s.rate_window = 600ms;
  }
};

// One of the attacker's connections, from 127.0.0.66, redone each time the server cuts it off.
void attack(std::uint16_t port, int kind, const std::atomic<bool>& stop,
            std::atomic<int>& reconnects) {
  const std::string header =
      "GET /desktop-files HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Pad: " + std::string(200, 'p') +
      "\r\n\r\n";
  const std::string upload =
      upload_request(form_body({{"file", "attack.bin", std::string(100000, 'a')}}));
  while (!stop) {
    try {
      TestClient client(port, "127.0.0.66");
      std::size_t sent = 0;
      if (kind == 2) {  // a body that crawls after its header
        sent = upload.find("\r\n\r\n") + 4 + 50;
        if (!client.send(upload.substr(0, sent))) continue;
      }
      while (!stop) {
        if (kind == 0) {  // idle: sends nothing and waits to be closed
          if (client.wait_closed(50ms)) break;
          continue;
        }
        const std::string& text = kind == 1 ? header : upload;
        if (sent >= text.size() || !client.send(text.substr(sent++, 1))) break;
        std::this_thread::sleep_for(50ms);
      }
      ++reconnects;
      std::this_thread::sleep_for(20ms);
    } catch (const std::exception&) {
      std::this_thread::sleep_for(20ms);
    }
  }
}

TEST_F(LoadTest, PhonesAreServedWhileAnAttackerHoldsItsConnections) {
  std::atomic<bool> stop{false};
  std::atomic<int> reconnects{0};
  std::vector<std::thread> attackers;
  for (int i = 0; i < ATTACKER_THREADS; ++i)
    attackers.emplace_back(attack, port(), i % 3, std::cref(stop), std::ref(reconnects));
  auto deadline = Clock::now() + 5s;
  while (server_->open_connections() < ATTACKER_CONNECTIONS && Clock::now() < deadline)
    std::this_thread::sleep_for(5ms);
  ASSERT_GE(server_->open_connections(), ATTACKER_CONNECTIONS - 2);

  std::vector<std::string> shared(PHONES);
  std::vector<std::string> tokens(PHONES);
  for (int p = 0; p < PHONES; ++p) {
    shared[static_cast<std::size_t>(p)] =
        pattern_bytes(300000 + static_cast<std::size_t>(p), 50u + static_cast<std::uint32_t>(p));
    tokens[static_cast<std::size_t>(p)] =
        share_file("share" + std::to_string(p) + ".bin", shared[static_cast<std::size_t>(p)]);
  }

  std::mutex failures_mutex;
  std::vector<std::string> failures;  // guarded by failures_mutex
  auto fail = [&](std::string what) {
    std::lock_guard lock(failures_mutex);
    failures.push_back(std::move(what));
  };
  // Each phone from its own address, one request per connection, each answered in time.
  auto timed = [&](const std::string& source, const std::string& raw,
                   const std::string& what) -> std::optional<HttpReply> {
    auto start = Clock::now();
    TestClient client(port(), source);
    if (!client.send(raw)) return fail(what + ": send failed"), std::nullopt;
    auto reply = client.read_reply(ANSWER_WITHIN);
    if (!reply) return fail(what + ": no answer within the time"), std::nullopt;
    if (Clock::now() - start > ANSWER_WITHIN) fail(what + ": answered late");
    if (reply->status != 200) fail(what + ": status " + std::to_string(reply->status));
    return reply;
  };
  std::vector<std::thread> phones;
  std::vector<int> rounds(PHONES, 0);
  const auto until = Clock::now() + LOAD_TIME;
  for (int p = 0; p < PHONES; ++p) {
    phones.emplace_back([&, p] {
      const std::string source = "127.0.0." + std::to_string(11 + p);
      const auto i = static_cast<std::size_t>(p);
      for (int& r = rounds[i]; r < MAX_ROUNDS && Clock::now() < until; ++r) {
        const std::string name = "phone" + std::to_string(p) + "_" + std::to_string(r) + ".bin";
        const std::string content = pattern_bytes(100000 + i * 1000 + static_cast<std::size_t>(r),
                                                  static_cast<std::uint32_t>(p * 10 + r));
        timed(source, upload_request(form_body({{"file", name, content}}), "Connection: close\r\n"),
              name + " upload");
        auto list = timed(source,
                          "GET /desktop-files HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                          "Connection: close\r\n\r\n",
                          name + " list");
        if (list && list->body.find(tokens[i]) == std::string::npos)
          fail(name + ": share not listed");
        auto got = timed(source,
                         "GET /download/" + tokens[i] +
                             " HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                             "Connection: close\r\n\r\n",
                         name + " download");
        if (got && got->body != shared[i]) fail(name + ": download differs");
        std::this_thread::sleep_for(100ms);  // a phone's pace, not a flood
      }
    });
  }
  for (auto& t : phones) t.join();
  stop = true;
  for (auto& t : attackers) t.join();

  for (const auto& f : failures) ADD_FAILURE() << f;
  std::size_t files = 0;
  for (int p = 0; p < PHONES; ++p)
    for (int r = 0; r < rounds[static_cast<std::size_t>(p)]; ++r, ++files) {
      const std::size_t i = static_cast<std::size_t>(p);
      const std::string name = "phone" + std::to_string(p) + "_" + std::to_string(r) + ".bin";
      EXPECT_TRUE(read_received(name) ==
                  pattern_bytes(100000 + i * 1000 + static_cast<std::size_t>(r),
                                static_cast<std::uint32_t>(p * 10 + r)))
          << name;
    }
  EXPECT_EQ(received_names().size(), files);  // and no attack.bin
  EXPECT_GT(reconnects.load(), 0);            // the attacker was cut off and came back
  EXPECT_TRUE(wait_idle());
}

// Seventy addresses ask for all their share each, more than the global cap, and reconnect
// the moment one connection is closed; a phone from a fresh address must still be served.
constexpr int ADDRESSES = 70;
constexpr int PER_ADDRESS = 16;
constexpr auto PHONE_TIME = 6s;

struct Holder {
  const char* kind;
  std::string opening;  // sent on connecting
  std::string trickle;  // then sent each tick, a step at a time (empty: nothing more)
  std::size_t step;     // bytes a tick (50 ms)
};

class ManyAddressLoadTest : public ServerTest {
 protected:
  void configure(ServerSettings& s) override {
    s.max_connections = 1024;  // fewer than 70 x 16
    s.max_connections_per_address = PER_ADDRESS;
  }
};

// A nonblocking loopback connection from `source` to the server, or -1.
int connect_from(std::uint16_t port, const std::string& source) {
  int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in from{};
  from.sin_family = AF_INET;
  ::inet_pton(AF_INET, source.c_str(), &from.sin_addr);
  sockaddr_in to{};
  to.sin_family = AF_INET;
  to.sin_port = htons(port);
  to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (::bind(fd, reinterpret_cast<sockaddr*>(&from), sizeof from) != 0 ||
      ::connect(fd, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0) {
    ::close(fd);
    return -1;
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
  return fd;
}

// Every holder connection on one thread: connects, trickles, and reconnects at once when the
// server closes it. Counts the reconnects.
void hold_all(std::uint16_t port, const std::vector<Holder>& holders, const std::atomic<bool>& stop,
              std::atomic<int>& reconnects) {
  struct Held {
    int fd = -1;
    std::string source;
    const Holder* holder;
    std::size_t sent = 0;
  };
  std::vector<Held> held;
  for (int a = 0; a < ADDRESSES; ++a)
    for (int c = 0; c < PER_ADDRESS; ++c)
      held.push_back({-1, "127.10." + std::to_string(a + 1) + ".1",
                      &holders[static_cast<std::size_t>(a * PER_ADDRESS + c) % holders.size()]});
  const auto open = [&](Held& h) {
    h.fd = connect_from(port, h.source);
    h.sent = 0;
    if (h.fd >= 0 && !h.holder->opening.empty()) {
      [[maybe_unused]] auto n =
          ::send(h.fd, h.holder->opening.data(), h.holder->opening.size(), MSG_NOSIGNAL);
    }
  };
  for (Held& h : held) open(h);
  auto next_tick = Clock::now();
  std::vector<pollfd> fds;
  char sink[4096];
  while (!stop) {
    fds.clear();
    for (const Held& h : held) fds.push_back({h.fd, POLLIN, 0});
    ::poll(fds.data(), fds.size(), 10);
    for (std::size_t i = 0; i < held.size(); ++i) {
      Held& h = held[i];
      bool closed = h.fd < 0;
      if (!closed && fds[i].revents != 0)
        closed = ::recv(h.fd, sink, sizeof sink, 0) <= 0 && errno != EAGAIN;
      if (closed) {
        if (h.fd >= 0) ::close(h.fd);
        ++reconnects;
        open(h);
      }
    }
    if (Clock::now() < next_tick) continue;
    next_tick += 50ms;
    for (Held& h : held) {
      const std::string& t = h.holder->trickle;
      if (h.fd < 0 || h.sent >= t.size()) continue;
      const std::size_t n = std::min(h.holder->step, t.size() - h.sent);
      ssize_t sent = ::send(h.fd, t.data() + h.sent, n, MSG_NOSIGNAL | MSG_DONTWAIT);
      if (sent > 0) h.sent += static_cast<std::size_t>(sent);
    }
  }
  for (Held& h : held) {
    if (h.fd >= 0) ::close(h.fd);
  }
}

TEST_F(ManyAddressLoadTest, APhoneFromAFreshAddressIsServedAtTheCap) {
  const std::string slow_header =
      "GET /desktop-files HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Pad: " + std::string(2000, 'p') +
      "\r\n\r\n";
  const std::string body_head =
      "POST /upload HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: multipart/form-data; "
      "boundary=" +
      std::string(BOUNDARY) + "\r\nContent-Length: 100000000\r\n\r\n--" + std::string(BOUNDARY) +
      "\r\nContent-Disposition: form-data; name=\"file\"; filename=\"held.bin\"\r\n\r\n";
  const std::vector<Holder> holders = {
      {"idle", "", "", 0},
      {"slow header", "", slow_header, 1},                        // 20 bytes a second
      {"slow body", body_head, std::string(1u << 20, 'b'), 225},  // 4.5 KB a second
  };
  std::atomic<bool> stop{false};
  std::atomic<int> reconnects{0};
  std::thread holding(hold_all, port(), std::cref(holders), std::cref(stop), std::ref(reconnects));
  auto deadline = Clock::now() + 20s;
  while (server_->open_connections() < server_->connection_cap() && Clock::now() < deadline)
    std::this_thread::sleep_for(10ms);
  EXPECT_GE(server_->open_connections(), server_->connection_cap());

  const std::string token = share_file("phone.bin", pattern_bytes(5000, 1));
  struct Asked {
    std::string what;
    std::string expected;  // the saved file's bytes, for an upload
    bool answered = false;
  };
  std::vector<Asked> asked;
  const auto until = Clock::now() + PHONE_TIME;
  for (int r = 0; Clock::now() < until; ++r) {
    const bool upload = r % 2 == 0;
    Asked a{upload ? "up" + std::to_string(r) + ".bin" : "list " + std::to_string(r), {}};
    if (upload)
      a.expected =
          pattern_bytes(100000 + static_cast<std::size_t>(r), static_cast<std::uint32_t>(r));
    const std::string raw =
        upload ? upload_request(form_body({{"file", a.what, a.expected}}), "Connection: close\r\n")
               : "GET /desktop-files HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n";
    const auto start = Clock::now();
    try {
      TestClient phone(port(), "127.0.0.200");
      auto reply = phone.send(raw) ? phone.read_reply(ANSWER_WITHIN) : std::nullopt;
      a.answered = reply && reply->status == 200 && Clock::now() - start <= ANSWER_WITHIN &&
                   (upload || reply->body.find(token) != std::string::npos);
    } catch (const std::exception&) {
    }
    asked.push_back(std::move(a));
    std::this_thread::sleep_for(50ms);
  }
  stop = true;
  holding.join();

  std::size_t answered = 0;
  for (const Asked& a : asked) {
    if (!a.answered) continue;
    ++answered;
    if (!a.expected.empty()) {
      EXPECT_TRUE(read_received(a.what) == a.expected) << a.what;
    }
  }
  // 95 % of the phone's requests; without displacement none is answered at all.
  EXPECT_GE(answered * 100, asked.size() * 95) << answered << " of " << asked.size();
  EXPECT_GT(reconnects.load(), 0);  // holders were displaced and came back
  for (const std::string& name : received_names()) {
    EXPECT_NE(name, "held.bin");
  }
  EXPECT_TRUE(wait_idle(30s));
}

}  // namespace
}  // namespace tolvane::test
