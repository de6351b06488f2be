// Many phones at once: uploads of one name, downloads and lists beside them.
#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <string>
#include <thread>
#include <vector>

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

}  // namespace
}  // namespace tolvane::test
