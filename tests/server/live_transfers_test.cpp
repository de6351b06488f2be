// The table of transfers in flight: on its own, and as the real server fills it during a
// slow upload (a resumed one from its held bytes) and a slow download.
#include "server/live_transfers.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/http_client.h"
#include "tests/support/server_fixture.h"

namespace tolvane::test {
namespace {

using namespace std::chrono_literals;

TEST(LiveTransfersTable, EntersReportsAndLeaves) {
  LiveTransfers table;
  LiveTransfers::Handle up = table.begin(TransferDirection::Upload, "a.bin", 100, 40);
  LiveTransfers::Handle down = table.begin(TransferDirection::Download, "b.bin", 10);
  up.add(25);
  down.add(30);  // more than the total: shown as the total
  std::vector<LiveTransfer> now = table.snapshot();
  ASSERT_EQ(now.size(), 2u);
  EXPECT_EQ(now[0].name, "a.bin");
  EXPECT_EQ(now[0].direction, TransferDirection::Upload);
  EXPECT_EQ(now[0].done, 65u);
  EXPECT_EQ(now[0].total, 100u);
  EXPECT_EQ(now[1].done, 10u);
  EXPECT_NE(now[0].id, now[1].id);

  // A moved handle keeps the entry; the one it left reports nowhere.
  LiveTransfers::Handle moved = std::move(up);
  up.add(1);
  EXPECT_EQ(up.counter(), nullptr);
  moved.add(5);
  EXPECT_EQ(table.snapshot()[0].done, 70u);
  moved.reset();
  now = table.snapshot();
  ASSERT_EQ(now.size(), 1u);
  EXPECT_EQ(now[0].name, "b.bin");
  { LiveTransfers::Handle gone = std::move(down); }
  EXPECT_TRUE(table.snapshot().empty());
}

// Many threads report at once while others enter, leave and read: totals come out exact.
TEST(LiveTransfersTable, ConcurrentReportsAddUp) {
  LiveTransfers table;
  constexpr int THREADS = 8;
  constexpr int ADDS = 20000;
  std::vector<LiveTransfers::Handle> handles;
  for (int t = 0; t < THREADS; ++t)
    handles.push_back(table.begin(TransferDirection::Upload, "f" + std::to_string(t), ~0ull));
  std::vector<std::thread> threads;
  for (int t = 0; t < THREADS; ++t)
    threads.emplace_back([&, t] {
      for (int i = 0; i < ADDS; ++i) handles[static_cast<std::size_t>(t)].add(3);
    });
  std::thread churn([&] {
    for (int i = 0; i < 500; ++i) {
      LiveTransfers::Handle h = table.begin(TransferDirection::Download, "x", 1);
      EXPECT_GE(table.snapshot().size(), static_cast<std::size_t>(THREADS));
    }
  });
  for (auto& t : threads) t.join();
  churn.join();
  const std::vector<LiveTransfer> now = table.snapshot();
  ASSERT_EQ(now.size(), static_cast<std::size_t>(THREADS));
  for (const LiveTransfer& t : now) EXPECT_EQ(t.done, 3u * ADDS) << t.name;
}

class LiveTransfersTest : public ServerTest {
 protected:
  // Polls the table until `want` holds of it (at most 10 s).
  bool table_becomes(const std::function<bool(const std::vector<LiveTransfer>&)>& want) {
    const auto end = std::chrono::steady_clock::now() + 10s;
    while (std::chrono::steady_clock::now() < end) {
      if (want(events_.live().snapshot())) return true;
      std::this_thread::sleep_for(5ms);
    }
    return false;
  }
};

// An upload sent in two halves: between them the table shows it at the bytes in, of the
// file's declared size (a resumed one counting from what the server holds), or of the
// request's body when the page declared none; once answered, it is gone.
TEST_F(LiveTransfersTest, SlowUploadShowsItsProgress) {
  const std::string bytes = pattern_bytes(200000, 7);
  const std::string id(32, 'c');
  // First, 50000 bytes of the file held for a resume.
  const std::string held_request =
      upload_request(form_body({{"uploadId", std::nullopt, id},
                                {"size", std::nullopt, "200000"},
                                {"end", std::nullopt, "50000"},
                                {"file", "resumed.bin", bytes.substr(0, 50000)}}));
  {
    TestClient client(port());
    client.send(held_request);
    ASSERT_EQ(client.read_reply()->status, 202);
  }
  struct Case {
    const char* what;
    std::string request;
    std::string file_bytes;  // the file's bytes in this request
    std::string name;
    std::uint64_t total;
    std::uint64_t first_done;  // done before this request's bytes
  };
  const std::string plain = upload_request(form_body({{"file", "plain.bin", bytes}}));
  const Case cases[] = {
      {"resumed at 50000 of 200000",
       upload_request(form_body({{"uploadId", std::nullopt, id},
                                 {"size", std::nullopt, "200000"},
                                 {"offset", std::nullopt, "50000"},
                                 {"file", "resumed.bin", bytes.substr(50000)}})),
       bytes.substr(50000), "resumed.bin", 200000, 50000},
      {"no size declared: of the body", plain, bytes, "plain.bin",
       plain.size() - plain.find("\r\n\r\n") - 4, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::size_t file_at = c.request.find(c.file_bytes.substr(0, 64));
    ASSERT_NE(file_at, std::string::npos);
    const std::size_t half = c.file_bytes.size() / 2;
    TestClient client(port());
    client.send(std::string_view(c.request).substr(0, file_at + half));
    EXPECT_TRUE(table_becomes([&](const std::vector<LiveTransfer>& now) {
      return now.size() == 1 && now[0].done == c.first_done + half;
    }));
    const std::vector<LiveTransfer> now = events_.live().snapshot();
    ASSERT_EQ(now.size(), 1u);
    EXPECT_EQ(now[0].direction, TransferDirection::Upload);
    EXPECT_EQ(now[0].name, c.name);
    EXPECT_EQ(now[0].total, c.total);
    client.send(std::string_view(c.request).substr(file_at + half));
    ASSERT_EQ(client.read_reply()->status, 200);
    EXPECT_TRUE(events_.live().snapshot().empty());
  }
}

// A download the phone reads slowly stands in the table between its first and last byte, of
// the whole file; a ranged one counts from where its range starts. It leaves when it ends,
// also when the phone goes away.
TEST_F(LiveTransfersTest, SlowDownloadShowsItsProgress) {
  constexpr std::size_t SIZE = 24u << 20;
  const std::string token = share_file("movie.mp4", pattern_bytes(SIZE, 3));
  struct Case {
    const char* range;
    std::uint64_t from;
    bool read_all;
  };
  for (const Case& c : {Case{"", 0, true}, Case{"Range: bytes=16777216-\r\n", 16u << 20, false}}) {
    SCOPED_TRACE(c.range);
    auto client = std::make_unique<TestClient>(port());
    client->send("GET /download/" + token + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" + c.range + "\r\n");
    // The phone takes nothing yet: the socket buffers fill and the download waits.
    EXPECT_TRUE(table_becomes([&](const std::vector<LiveTransfer>& now) {
      return now.size() == 1 && now[0].done > c.from;
    }));
    std::this_thread::sleep_for(100ms);
    const std::vector<LiveTransfer> now = events_.live().snapshot();
    ASSERT_EQ(now.size(), 1u);
    EXPECT_EQ(now[0].direction, TransferDirection::Download);
    EXPECT_EQ(now[0].name, "movie.mp4");
    EXPECT_EQ(now[0].total, SIZE);
    EXPECT_LT(now[0].done, SIZE);
    if (c.read_all) {
      const auto reply = client->read_reply(30s);
      ASSERT_TRUE(reply);
      EXPECT_EQ(reply->body.size(), SIZE);
    } else {
      client.reset();  // the phone goes away mid-download
    }
    EXPECT_TRUE(table_becomes([](const std::vector<LiveTransfer>& t) { return t.empty(); }));
  }
}

}  // namespace
}  // namespace tolvane::test
