// The descriptor limit: the server raises the soft limit and sizes its connection cap so that
// the cap is reached before descriptors run out. Each test lowers this process's limits, so
// they live in an executable of their own (and ctest runs each test in its own process).
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "server/internal/net/descriptor_limit.h"
#include "tests/support/server_fixture.h"

namespace tolvane::test {
namespace {

using namespace std::chrono_literals;

rlimit current_limit() {
  rlimit lim{};
  ::getrlimit(RLIMIT_NOFILE, &lim);
  return lim;
}

TEST(DescriptorLimit, CapLeavesRoomForEveryConnectionsDescriptors) {
  struct Case {
    int wanted;
    std::uint64_t limit;
    int cap;
  };
  const Case cases[] = {
      {1024, 1048576, 1024},  // a generous limit: the setting holds
      {1024, 1024, (1024 - detail::RESERVED_DESCRIPTORS) / 3},
      {1024, 300, (300 - detail::RESERVED_DESCRIPTORS) / 3},
      {1024, 100, 1},  // below the reserve: still one connection
      {0, 1048576, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.limit);
    EXPECT_EQ(detail::connection_cap(c.wanted, c.limit), c.cap);
  }
}

class SoftLimitTest : public ServerTest {
 protected:
  void SetUp() override {
    rlimit lim = current_limit();
    if (lim.rlim_max != RLIM_INFINITY && lim.rlim_max <= 512)
      GTEST_SKIP() << "the hard descriptor limit is already low: " << lim.rlim_max;
    lim.rlim_cur = 512;
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &lim), 0);
    ServerTest::SetUp();
  }
};

TEST_F(SoftLimitTest, StartRaisesTheSoftLimitToTheHardOne) {
  rlimit lim = current_limit();
  EXPECT_EQ(lim.rlim_cur, lim.rlim_max);
  EXPECT_EQ(server_->connection_cap(), 1024);
}

// Soft and hard limit 300 descriptors: room for few held uploads of three descriptors each.
class LowHardLimitTest : public ServerTest {
 protected:
  void SetUp() override {
    rlimit lim{300, 300};
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &lim), 0);
    ServerTest::SetUp();
  }
  void configure(ServerSettings& s) override { s.max_connections_per_address = 1000; }
};

TEST_F(LowHardLimitTest, HeldUploadsMeetTheCapBeforeTheDescriptorsRunOut) {
  const int cap = server_->connection_cap();
  ASSERT_EQ(cap, (300 - detail::RESERVED_DESCRIPTORS) / 3);
  std::string req = upload_request(form_body({{"file", "held.bin", std::string(100000, 'h')}}));
  std::size_t held_part = req.find("\r\n\r\n") + 4 + 1000;  // the file part has begun

  std::vector<std::unique_ptr<TestClient>> held;
  for (int i = 0; i < cap; ++i) {
    held.push_back(std::make_unique<TestClient>(port()));
    ASSERT_TRUE(held.back()->send(req.substr(0, held_part)));
  }
  auto deadline = std::chrono::steady_clock::now() + 5s;
  while (server_->open_connections() < cap && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(5ms);
  ASSERT_EQ(server_->open_connections(), cap);
  std::this_thread::sleep_for(100ms);  // their received files are open

  // More clients are told at once to come back; none hangs or gets a 500.
  for (int i = 0; i < 20; ++i) {
    TestClient extra(port());
    ASSERT_TRUE(extra.send("GET /desktop-files HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"));
    auto reply = extra.read_reply(2s);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 503);
  }

  // Every held upload can still finish: its file is written and named.
  for (int i = 0; i < cap; ++i) {
    ASSERT_TRUE(held[static_cast<std::size_t>(i)]->send(req.substr(held_part)));
    auto reply = held[static_cast<std::size_t>(i)]->read_reply(5s);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 200);
  }
  held.clear();
  EXPECT_TRUE(wait_idle());
  EXPECT_EQ(received_names().size(), static_cast<std::size_t>(cap));
  EXPECT_EQ(request(port(), "GET", "/desktop-files").status, 200);
}

}  // namespace
}  // namespace tolvane::test
