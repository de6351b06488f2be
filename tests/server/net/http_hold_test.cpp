// Clients that try to hold the server: many connections from one address, bodies trickled
// in, and held uploads that would each cost a large buffer.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/server_fixture.h"

namespace tolvane::test {
namespace {

using namespace std::chrono_literals;

bool wait_open(const HttpServer& server, int n) {
  auto deadline = std::chrono::steady_clock::now() + 5s;
  while (server.open_connections() != n && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(5ms);
  return server.open_connections() == n;
}

std::optional<HttpReply> list_from(std::uint16_t port, const std::string& source) {
  TestClient client(port, source);
  if (!client.send("GET /desktop-files HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n")) return std::nullopt;
  return client.read_reply(5s);
}

class PerAddressTest : public ServerTest {
 protected:
  void configure(ServerSettings& s) override { s.max_connections_per_address = 3; }
};

TEST_F(PerAddressTest, OneAddressCannotHoldMoreThanItsShare) {
  std::vector<std::unique_ptr<TestClient>> held;
  for (int i = 0; i < 3; ++i) held.push_back(std::make_unique<TestClient>(port(), "127.0.0.7"));
  ASSERT_TRUE(wait_open(*server_, 3));

  auto refused = list_from(port(), "127.0.0.7");
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->status, 503);
  EXPECT_EQ(refused->header("retry-after"), "5");
  EXPECT_EQ(refused->header("connection"), "close");

  // Another phone is served meanwhile.
  auto other = list_from(port(), "127.0.0.8");
  ASSERT_TRUE(other);
  EXPECT_EQ(other->status, 200);

  // A place given back is free again.
  held.pop_back();
  ASSERT_TRUE(wait_open(*server_, 2));
  auto again = list_from(port(), "127.0.0.7");
  ASSERT_TRUE(again);
  EXPECT_EQ(again->status, 200);
}

class SlowBodyTest : public ServerTest {
 protected:
  void configure(ServerSettings& s) override {
    s.min_body_rate = 2000;  // bytes a second, averaged over each window
    s.rate_window = 500ms;
  }
};

TEST_F(SlowBodyTest, TrickledBodyIsCutOffAndLeavesNothing) {
  for (bool chunked : {false, true}) {
    SCOPED_TRACE(chunked ? "chunked" : "Content-Length");
    std::string body = form_body({{"file", "slow.bin", std::string(5000, 's')}});
    std::string req = upload_request(body);
    if (chunked) {
      req =
          "POST /upload HTTP/1.1\r\nHost: 127.0.0.1\r\nTransfer-Encoding: chunked\r\n"
          "Content-Type: multipart/form-data; boundary=" +
          std::string(BOUNDARY) + "\r\n\r\n" + "1000\r\n" + body;
    }
    std::size_t head_end = req.find("\r\n\r\n") + 4;
    TestClient client(port());
    ASSERT_TRUE(client.send(req.substr(0, head_end + 200)));
    // 20 bytes a second: never silent long enough for the body timeout, far below the rate.
    auto start = std::chrono::steady_clock::now();
    bool closed = false;
    for (std::size_t i = head_end + 200; i < req.size() && !closed; ++i) {
      closed = !client.send(req.substr(i, 1));
      std::this_thread::sleep_for(50ms);
      if (std::chrono::steady_clock::now() - start > 4s) break;
    }
    EXPECT_TRUE(closed || client.wait_closed(2s));
    EXPECT_LT(std::chrono::steady_clock::now() - start, 4s);
    ASSERT_TRUE(wait_idle());
    EXPECT_TRUE(received_names().empty());
    EXPECT_TRUE(take_events().empty());
  }
}

TEST_F(SlowBodyTest, BodyAboveTheRateIsSavedWhole) {
  std::string content = pattern_bytes(20000, 3);
  std::string req = upload_request(form_body({{"file", "steady.bin", content}}));
  TestClient client(port());
  // About 1,000 bytes every 100 ms: five times the rate, over four windows.
  for (std::size_t i = 0; i < req.size(); i += 1000) {
    ASSERT_TRUE(client.send(req.substr(i, 1000)));
    std::this_thread::sleep_for(100ms);
  }
  auto reply = client.read_reply(5s);
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->status, 200);
  EXPECT_TRUE(read_received("steady.bin") == content);
}

class HeaderBytesRateTest : public ServerTest {
 protected:
  void configure(ServerSettings& s) override {
    s.min_body_rate = 100000;  // 50,000 bytes in each window of 500 ms
    s.rate_window = 500ms;
  }
};

// Sends req in two pieces, its first `cut` bytes, a pause, then the rest, and gives the status
// of the answer (0 when none came within answer_within).
int send_with_a_pause(std::uint16_t port, const std::string& req, std::size_t cut,
                      std::chrono::milliseconds pause, std::chrono::seconds answer_within) {
  TestClient client(port);
  if (!client.send(req.substr(0, cut))) return 0;
  std::this_thread::sleep_for(pause);
  if (!client.send(req.substr(cut))) return 0;
  auto reply = client.read_reply(answer_within);
  return reply ? reply->status : 0;
}

TEST_F(HeaderBytesRateTest, BodyBytesSentWithTheHeaderCountTowardTheFirstWindow) {
  const std::string content = pattern_bytes(150000, 9);
  const std::string req = upload_request(form_body({{"file", "burst.bin", content}}));
  // The header and 55,000 body bytes at once, then a pause past the first window's end.
  const std::size_t first = req.find("\r\n\r\n") + 4 + 55000;
  EXPECT_EQ(send_with_a_pause(port(), req, first, 700ms, 5s), 200);
  EXPECT_TRUE(read_received("burst.bin") == content);
}

using PauseTest = ServerTest;

TEST_F(PauseTest, UploadThatPausesAndGoesOnFastIsSavedWhole) {
  // Fast enough for a grant, then a pause past the grant's window (it goes back and the
  // writer stops), then fast again (a grant is taken again, the file goes on at its offset).
  const std::string content = pattern_bytes((12u << 20) + 12345, 21);
  const std::string req = upload_request(form_body({{"file", "paused.bin", content}}));
  EXPECT_EQ(send_with_a_pause(port(), req, req.size() / 2 + 777, 1500ms, 10s), 200);
  EXPECT_TRUE(read_received("paused.bin") == content);
}

std::size_t resident_bytes() {
  std::ifstream statm("/proc/self/statm");
  std::size_t pages = 0, resident = 0;
  statm >> pages >> resident;
  return resident * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
}

class HeldUploadTest : public ServerTest {
 protected:
  void configure(ServerSettings& s) override { s.max_connections_per_address = 1000; }
};

TEST_F(HeldUploadTest, HeldUploadsTakeNoLargeBuffer) {
  constexpr int HELD = 100;
  std::string req = upload_request(form_body({{"file", "held.bin", std::string(1 << 20, 'h')}}));
  std::size_t head_end = req.find("\r\n\r\n") + 4;
  std::size_t before = resident_bytes();
  std::vector<std::unique_ptr<TestClient>> held;
  for (int i = 0; i < HELD; ++i) {
    held.push_back(std::make_unique<TestClient>(port()));
    // The header, then body bytes one read at a time, as a trickling client sends them.
    ASSERT_TRUE(held.back()->send(req.substr(0, head_end)));
    ASSERT_TRUE(held.back()->send(req.substr(head_end, 300)));
  }
  ASSERT_TRUE(wait_open(*server_, HELD));
  std::this_thread::sleep_for(200ms);
  for (auto& c : held) ASSERT_TRUE(c->send(std::string(100, 'h')));
  std::this_thread::sleep_for(300ms);
  std::size_t grown = resident_bytes() - std::min(resident_bytes(), before);
  // A zeroed 1 MiB buffer each would be 100 MiB; a small one, taken when bytes come, far less.
  EXPECT_LT(grown, std::size_t{40} << 20) << grown / 1024 << " KiB";
  held.clear();
  EXPECT_TRUE(wait_idle());
  EXPECT_TRUE(received_names().empty());
}

}  // namespace
}  // namespace tolvane::test
