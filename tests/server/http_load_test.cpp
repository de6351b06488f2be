// Ten well-behaved phones keep working while an attacker holds every connection it may:
// some idle, some trickling a header, some trickling a body, reconnecting as they are cut off.
// Loopback only; bounded in time (a few seconds) and count.
#include <gtest/gtest.h>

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
  const std::string header = "GET /desktop-files HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Pad: " +
                             std::string(200, 'p') + "\r\n\r\n";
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
    shared[static_cast<std::size_t>(p)] = pattern_bytes(300000 + static_cast<std::size_t>(p), 50u + static_cast<std::uint32_t>(p));
    tokens[static_cast<std::size_t>(p)] = share_file("share" + std::to_string(p) + ".bin", shared[static_cast<std::size_t>(p)]);
  }

  std::mutex failures_mutex;
  std::vector<std::string> failures;  // guarded by failures_mutex
  auto fail = [&](std::string what) {
    std::lock_guard lock(failures_mutex);
    failures.push_back(std::move(what));
  };
  // Each phone from its own address, one request per connection, each answered in time.
  auto timed = [&](const std::string& source, const std::string& raw, const std::string& what)
      -> std::optional<HttpReply> {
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
        const std::string content = pattern_bytes(100000 + i * 1000 + static_cast<std::size_t>(r), static_cast<std::uint32_t>(p * 10 + r));
        timed(source, upload_request(form_body({{"file", name, content}}), "Connection: close\r\n"),
              name + " upload");
        auto list = timed(source, "GET /desktop-files HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                                  "Connection: close\r\n\r\n", name + " list");
        if (list && list->body.find(tokens[i]) == std::string::npos) fail(name + ": share not listed");
        auto got = timed(source, "GET /download/" + tokens[i] + " HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                                 "Connection: close\r\n\r\n", name + " download");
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
                  pattern_bytes(100000 + i * 1000 + static_cast<std::size_t>(r), static_cast<std::uint32_t>(p * 10 + r)))
          << name;
    }
  EXPECT_EQ(received_names().size(), files);  // and no attack.bin
  EXPECT_GT(reconnects.load(), 0);  // the attacker was cut off and came back
  EXPECT_TRUE(wait_idle());
}

}  // namespace
}  // namespace tolvane::test
