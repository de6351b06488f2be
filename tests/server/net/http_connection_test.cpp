// The listener and connection limits: timeouts, the connection cap, a port already taken.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "core/net/free_port.h"
#include "tests/support/server_fixture.h"

namespace tolvane::test {
namespace {

using namespace std::chrono_literals;

class TimeoutTest : public ServerTest {
 protected:
  void configure(ServerSettings& s) override {
    s.idle_timeout = 300ms;
    s.header_timeout = 600ms;
    s.body_timeout = 300ms;
    s.send_timeout = 300ms;
  }
};

TEST_F(TimeoutTest, IdleConnectionIsClosed) {
  TestClient client(port());
  auto start = std::chrono::steady_clock::now();
  EXPECT_TRUE(client.wait_closed(5s));
  EXPECT_GE(std::chrono::steady_clock::now() - start, 250ms);
  EXPECT_TRUE(wait_idle());
}

TEST_F(TimeoutTest, IdleAfterAnAnswerIsClosedToo) {
  TestClient client(port());
  ASSERT_TRUE(client.send("GET /desktop-files HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"));
  ASSERT_TRUE(client.read_reply());
  EXPECT_TRUE(client.wait_closed(5s));
}

TEST_F(TimeoutTest, HeaderTrickledSlowerThanItsDeadlineIsCutOff) {
  TestClient client(port());
  // One byte every 100 ms: always inside the idle time, never done within the header time.
  std::string header = "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: aaaaaaaaaaaaaaaaa\r\n\r\n";
  auto start = std::chrono::steady_clock::now();
  bool closed = false;
  for (char c : header) {
    if (!client.send(std::string(1, c))) {
      closed = true;
      break;
    }
    std::this_thread::sleep_for(100ms);
    if (std::chrono::steady_clock::now() - start > 3s) break;
  }
  EXPECT_TRUE(closed || client.wait_closed(2s));
  auto reply = client.read_reply(100ms);
  EXPECT_FALSE(reply);  // never answered
}

TEST_F(TimeoutTest, StalledUploadBodyIsCutOffAndLeavesNothing) {
  TestClient client(port());
  std::string body = form_body({{"file", "stall.bin", std::string(10000, 's')}});
  std::string req = upload_request(body);
  ASSERT_TRUE(client.send(req.substr(0, req.size() - 100)));
  EXPECT_TRUE(client.wait_closed(5s));
  ASSERT_TRUE(wait_idle());
  EXPECT_TRUE(received_names().empty());
  EXPECT_TRUE(take_events().empty());
}

TEST_F(TimeoutTest, DownloadToAClientThatStopsReadingIsCutOff) {
  // Far more than the socket buffers on both ends hold.
  std::string token = share_file("big.bin", std::string(64u << 20, 'd'));
  TestClient client(port());
  ASSERT_TRUE(client.send("GET /download/" + token + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"));
  // The download begins (its event is put) and then stalls on the full socket.
  auto deadline = std::chrono::steady_clock::now() + 5s;
  std::size_t events = 0;
  while (events == 0 && std::chrono::steady_clock::now() < deadline) {
    events += take_events().size();
    std::this_thread::sleep_for(5ms);
  }
  EXPECT_EQ(events, 1u);
  EXPECT_TRUE(wait_idle(5s));  // the server gave up on its own, the client still holds on
}

class StalledDownloadTest : public ServerTest {
 protected:
  void configure(ServerSettings& s) override { s.send_timeout = 1500ms; }
};

TEST_F(StalledDownloadTest, ReaderThatStopsIsCutOffOneTimeoutAfterItsLastByte) {
  std::string token = share_file("big.bin", std::string(64u << 20, 'd'));
  TestClient client(port());
  ASSERT_TRUE(client.send("GET /download/" + token + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"));
  ASSERT_TRUE(client.read_reply(5s, true));
  ASSERT_TRUE(client.read_bytes(1u << 20));  // a little, then the reader stops
  const auto stopped = std::chrono::steady_clock::now();
  ASSERT_TRUE(wait_idle(10s));
  // About one timeout after the buffers filled (the kernel still moves a few bytes into the
  // full receive buffer for a moment), not one per wait inside the kernel.
  const auto took = std::chrono::steady_clock::now() - stopped;
  EXPECT_GT(took, 1300ms);
  EXPECT_LT(took, 4500ms);
}

class CapTest : public ServerTest {
 protected:
  void configure(ServerSettings& s) override { s.max_connections = 3; }
};

TEST_F(CapTest, ConnectionsPastTheCapAreAnswered503AndClosed) {
  std::vector<std::unique_ptr<TestClient>> held;
  for (int i = 0; i < 3; ++i) held.push_back(std::make_unique<TestClient>(port()));
  auto deadline = std::chrono::steady_clock::now() + 5s;
  while (server_->open_connections() < 3 && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(5ms);
  ASSERT_EQ(server_->open_connections(), 3);

  // One more is told to come back later, and closed.
  TestClient extra(port());
  ASSERT_TRUE(extra.send("GET /desktop-files HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"));
  auto refused = extra.read_reply(2s);
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->status, 503);
  EXPECT_FALSE(refused->header("retry-after").empty());
  EXPECT_TRUE(extra.wait_closed(2s));

  // The held ones still work, and a freed place takes a new connection.
  ASSERT_TRUE(held[0]->send("GET /desktop-files HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"));
  auto reply = held[0]->read_reply();
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->status, 200);
  held.pop_back();
  deadline = std::chrono::steady_clock::now() + 5s;
  while (server_->open_connections() > 2 && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(5ms);
  EXPECT_EQ(request(port(), "GET", "/desktop-files").status, 200);
}

int thread_count() {
  std::ifstream status("/proc/self/status");
  std::string key;
  int value = 0;
  while (status >> key)
    if (key == "Threads:" && status >> value) return value;
  return -1;
}

using ParkTest = ServerTest;

TEST_F(ParkTest, IdleConnectionsHoldNoThreadAndTakeOneForTheirNextRequest) {
  constexpr int IDLE = 40;
  const std::string list = "GET /desktop-files HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
  const int before = thread_count();
  std::vector<std::unique_ptr<TestClient>> idle;
  for (int i = 0; i < IDLE; ++i) {
    // Some sent nothing yet, the others had an answer and keep the connection open.
    idle.push_back(std::make_unique<TestClient>(port(), "127.0.3." + std::to_string(1 + i)));
    if (i % 2 == 0) continue;
    ASSERT_TRUE(idle.back()->send(list));
    auto reply = idle.back()->read_reply();
    ASSERT_TRUE(reply);
    ASSERT_EQ(reply->status, 200);
  }
  auto deadline = std::chrono::steady_clock::now() + 5s;
  while (thread_count() > before + 2 && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(5ms);
  EXPECT_LE(thread_count(), before + 2);  // a thread that is just ending, at most
  EXPECT_EQ(server_->open_connections(), IDLE);

  for (auto& client : idle) {
    ASSERT_TRUE(client->send(list));
    auto reply = client->read_reply();
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 200);
  }
  // A client that closes while idle frees its place without a thread.
  idle.clear();
  EXPECT_TRUE(wait_idle(2s));
}

using ListenerTest = ServerTest;

TEST_F(ListenerTest, SecondServerOnTheSamePortFailsWithTheReason) {
  ShareRegistry other_shares;
  TransferEvents other_events;
  ServerSettings settings = server_->settings();
  settings.port = port();
  HttpServer second(settings, other_shares, other_events);
  EXPECT_FALSE(second.start());
  EXPECT_EQ(second.state(), ListenerState::Failed);
  EXPECT_EQ(second.failure(), std::errc::address_in_use);
  EXPECT_EQ(second.failure_reason(), "Address already in use");
  EXPECT_FALSE(second.start());  // tries again, and fails the same way
  // The next free port, as the window offers it: the second server serves there, its
  // failure is over, and its settings keep the port asked for.
  const std::optional<std::uint16_t> next = next_free_port("127.0.0.1", port());
  ASSERT_TRUE(next);
  EXPECT_GT(*next, port());
  ASSERT_TRUE(second.start_on(*next));
  EXPECT_EQ(second.state(), ListenerState::Listening);
  EXPECT_EQ(second.port(), *next);
  EXPECT_EQ(second.settings().port, port());
  EXPECT_FALSE(second.failure());
  EXPECT_TRUE(second.failure_reason().empty());
  EXPECT_EQ(request(*next, "GET", "/desktop-files").status, 200);
  EXPECT_EQ(next_free_port("127.0.0.1", static_cast<std::uint16_t>(*next - 1), 1), std::nullopt);
  second.stop();
  // The first one is untouched.
  EXPECT_EQ(request(port(), "GET", "/desktop-files").status, 200);
}

TEST_F(ListenerTest, InvalidBindAddressFails) {
  ShareRegistry other_shares;
  TransferEvents other_events;
  ServerSettings settings = server_->settings();
  settings.bind_address = "::1";  // IPv4 only
  HttpServer second(settings, other_shares, other_events);
  EXPECT_FALSE(second.start());
  EXPECT_EQ(second.state(), ListenerState::Failed);
  EXPECT_EQ(second.failure(), std::errc::invalid_argument);
  EXPECT_NE(second.failure(), std::errc::address_in_use);  // the window says "unavailable"
  EXPECT_FALSE(second.failure_reason().empty());
}

TEST_F(ListenerTest, StateBeforeStartAndAfterStop) {
  ShareRegistry other_shares;
  TransferEvents other_events;
  ServerSettings settings = server_->settings();
  settings.port = 0;
  auto second = std::make_unique<HttpServer>(settings, other_shares, other_events);
  EXPECT_EQ(second->state(), ListenerState::NotStarted);
  ASSERT_TRUE(second->start());
  EXPECT_TRUE(second->start());  // already listening
  std::uint16_t second_port = second->port();
  EXPECT_NE(second_port, 0);
  EXPECT_NE(second_port, port());
  EXPECT_EQ(request(second_port, "GET", "/desktop-files").status, 200);
  // A connection left open is cut off when the server stops, and the port is closed.
  TestClient lingering(second_port);
  second->stop();
  EXPECT_TRUE(lingering.wait_closed(2s));
  EXPECT_EQ(second->state(), ListenerState::Listening);  // keeps its value
  EXPECT_EQ(second->open_connections(), 0);
  EXPECT_FALSE(second->start());  // a stopped server does not start again
  EXPECT_THROW(request(second_port, "GET", "/desktop-files"), std::exception);
  second.reset();
}

// A request being served when the server stops gets its grace, then is cut off; stop()
// returns once its thread has ended.
TEST_F(ListenerTest, StopCutsOffARequestThatOutlastsItsGrace) {
  ShareRegistry other_shares;
  TransferEvents other_events;
  ServerSettings settings = server_->settings();
  settings.port = 0;
  HttpServer second(settings, other_shares, other_events);
  ASSERT_TRUE(second.start());
  // A body that never comes: once the 100 Continue is here, a thread waits for it.
  TestClient stalled(second.port());
  const std::string whole = upload_request(std::string(1000, 'x'), "Expect: 100-continue\r\n");
  ASSERT_TRUE(stalled.send(whole.substr(0, whole.find("\r\n\r\n") + 4)));  // the header alone
  auto go_on = stalled.read_reply();
  ASSERT_TRUE(go_on);
  ASSERT_EQ(go_on->status, 100);
  const auto before = std::chrono::steady_clock::now();
  second.stop(200ms);
  const auto took = std::chrono::steady_clock::now() - before;
  EXPECT_GE(took, 200ms);  // the grace was given
  EXPECT_LT(took, 5s);     // and the body timeout was not waited for
  EXPECT_EQ(second.open_connections(), 0);
  EXPECT_TRUE(stalled.wait_closed(2s));
}

}  // namespace
}  // namespace tolvane::test
