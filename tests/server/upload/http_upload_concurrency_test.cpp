// Many phones at once: uploads of one name, downloads and lists beside them.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "server/internal/http/body_buffer.h"
#include "tests/support/server_fixture.h"

namespace tolvane::test {
namespace {

class UploadConcurrencyTest : public ServerTest {
 protected:
  // Twenty connections at once, all from this one test's address.
  void configure(ServerSettings& s) override { s.max_connections_per_address = 64; }
};

TEST_F(UploadConcurrencyTest, SameNameUploadsEndUnderDifferentNamesWithEveryByteIntact) {
  constexpr int UPLOADS = 16;
  constexpr int DOWNLOADERS = 4;
  std::string shared = pattern_bytes(512 * 1024, 99);
  std::string token = share_file("shared.bin", shared);

  std::vector<std::string> contents;
  // Every fourth upload is big enough for whole blocks on a writer thread, where it holds a
  // large-buffer grant; the rest, and those that find every grant taken, write on their own.
  for (int i = 0; i < UPLOADS; ++i) {
    const std::size_t size = (i % 4 == 0 ? 3u << 20 : 300 * 1024) + static_cast<std::size_t>(i);
    contents.push_back(pattern_bytes(size, 1000u + static_cast<unsigned>(i)));
  }

  std::atomic<int> ok_uploads{0};
  std::atomic<int> good_downloads{0};
  std::vector<std::thread> threads;
  for (int i = 0; i < UPLOADS; ++i) {
    threads.emplace_back([&, i] {
      TestClient client(port());
      client.send(
          upload_request(form_body({{"file", "same.bin", contents[static_cast<std::size_t>(i)]}})));
      auto reply = client.read_reply(std::chrono::seconds(30));
      if (reply && reply->status == 200 && reply->body == "ok") ++ok_uploads;
    });
  }
  for (int i = 0; i < DOWNLOADERS; ++i) {
    threads.emplace_back([&] {
      for (int round = 0; round < 5; ++round) {
        HttpReply list = request(port(), "GET", "/desktop-files");
        HttpReply file = request(port(), "GET", "/download/" + token);
        if (list.status == 200 && file.status == 200 && file.body == shared) ++good_downloads;
      }
    });
  }
  for (auto& t : threads) t.join();

  EXPECT_EQ(ok_uploads, UPLOADS);
  EXPECT_EQ(good_downloads, DOWNLOADERS * 5);

  // Every upload has a file of its own, and every file holds exactly one upload.
  std::vector<std::string> names = received_names();
  ASSERT_EQ(names.size(), static_cast<std::size_t>(UPLOADS));
  std::set<std::string> expected_names{"same.bin"};
  for (int n = 1; n < UPLOADS; ++n) expected_names.insert("same_" + std::to_string(n) + ".bin");
  EXPECT_EQ(std::set<std::string>(names.begin(), names.end()), expected_names);
  std::multiset<std::string> saved, sent(contents.begin(), contents.end());
  for (const auto& name : names) saved.insert(read_received(name));
  EXPECT_TRUE(saved == sent);

  std::set<std::string> upload_event_names;
  int download_events = 0;
  for (const auto& event : take_events()) {
    if (event.direction == TransferDirection::Upload) {
      upload_event_names.insert(event.name);
      EXPECT_EQ(event.size, read_received(event.name).size());
      EXPECT_EQ(event.path, (received_dir_ / event.name).string());
    } else {
      ++download_events;
    }
  }
  EXPECT_EQ(upload_event_names, expected_names);
  EXPECT_EQ(download_events, DOWNLOADERS * 5);
}

// A body that comes fast, then pauses longer than a grant's window, then comes fast again:
// the grant goes back while its writer thread is busy with the file (or has not yet started),
// the file goes on from the connection's thread, and a grant taken again starts a writer at
// an unaligned offset. The file comes back whole, with a Content-Length and chunked.
using SlowStretchTest = ServerTest;

TEST_F(SlowStretchTest, AGrantGivenBackMidFileLeavesTheFileWhole) {
  struct Case {
    const char* name;
    bool chunked;
    std::vector<std::size_t> pauses;  // body offsets where the client waits
  };
  const Case cases[] = {
      {"paused before a whole block", false, {300 * 1024}},
      {"paused with the writer running, twice", false, {5u << 20, (9u << 20) + 12345}},
      {"chunked, paused with the writer running", true, {5u << 20}},
  };
  const std::string content = pattern_bytes((12u << 20) + 777, 42);
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string name = "s" + std::to_string(n++) + ".bin";
    const std::string body = form_body({{"file", name, content}});
    std::vector<std::string> stretches;
    std::size_t at = 0;
    for (std::size_t pause : c.pauses) {
      stretches.push_back(body.substr(at, pause - at));
      at = pause;
    }
    stretches.push_back(body.substr(at));
    const std::string head =
        "POST /upload HTTP/1.1\r\nHost: 127.0.0.1\r\n"
        "Content-Type: multipart/form-data; boundary=" +
        std::string(BOUNDARY) + "\r\n" +
        (c.chunked ? std::string("Transfer-Encoding: chunked\r\n")
                   : "Content-Length: " + std::to_string(body.size()) + "\r\n") +
        "\r\n";
    TestClient client(port());
    ASSERT_TRUE(client.send(head));
    for (std::size_t i = 0; i < stretches.size(); ++i) {
      if (i > 0)
        std::this_thread::sleep_for(detail::BodyBuffer::GRANT_WINDOW +
                                    std::chrono::milliseconds(300));
      std::string bytes = stretches[i];
      if (c.chunked) {
        char size_line[32];
        std::snprintf(size_line, sizeof size_line, "%zx\r\n", bytes.size());
        bytes = size_line + bytes + "\r\n";
      }
      ASSERT_TRUE(client.send(bytes));
    }
    if (c.chunked) {
      ASSERT_TRUE(client.send("0\r\n\r\n"));
    }
    auto reply = client.read_reply(std::chrono::seconds(30));
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 200);
    EXPECT_TRUE(read_received(name) == content);
  }
}

}  // namespace
}  // namespace tolvane::test
