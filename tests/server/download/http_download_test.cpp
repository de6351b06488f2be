// Shares that cannot be read, and downloads of files that change: validators, If-Range, and a
// download that ends short when its file is overwritten under it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

#include "server/internal/download/validators.h"
#include "tests/support/file_modes_bind.h"
#include "tests/support/server_fixture.h"

namespace tolvane::test {
namespace {

class DownloadTest : public ServerTest {
 protected:
  void SetUp() override {
    // The listener thread starts in SetUp: it and every connection thread inherit this.
    FileModesBind modes;
    ServerTest::SetUp();
    modes.restore();
  }

  HttpReply get(const std::string& token, const std::string& extra = {}) {
    return request(port(), "GET", "/download/" + token, extra);
  }
};

TEST_F(DownloadTest, AShareThatCannotBeReadIsNotListed) {
  const std::string readable = share_file("readable.txt", "abc");
  const std::string locked = share_file("locked.txt", "secret");
  std::filesystem::permissions(shared_path("locked.txt"), std::filesystem::perms::none);
  auto list = nlohmann::json::parse(request(port(), "GET", "/desktop-files").body);
  ASSERT_EQ(list.size(), 1u) << list.dump();
  EXPECT_EQ(list[0]["token"], readable);
  // Readable again: listed again under its token.
  std::filesystem::permissions(shared_path("locked.txt"), std::filesystem::perms::owner_read);
  list = nlohmann::json::parse(request(port(), "GET", "/desktop-files").body);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[1]["token"], locked);
}

TEST_F(DownloadTest, ValidatorsFollowTheFile) {
  const std::string token = share_file("notes.txt", "first version");
  const HttpReply first = get(token);
  const std::string etag = first.header("etag");
  ASSERT_EQ(first.status, 200);
  EXPECT_EQ(etag.size(), 18u);
  EXPECT_EQ(etag.front(), '"');
  EXPECT_EQ(get(token).header("etag"), etag);  // the same file, the same tag
  struct stat st {};
  ASSERT_EQ(::stat(shared_path("notes.txt").c_str(), &st), 0);
  EXPECT_EQ(first.header("last-modified"), http_date(st.st_mtim.tv_sec));

  write_file(shared_path("notes.txt"), "second version");  // same path, other content
  EXPECT_NE(get(token).header("etag"), etag);
}

TEST_F(DownloadTest, IfRangeServesARangeOnlyOfTheSameFile) {
  const std::string token = share_file("video.mp4", "0123456789");
  const HttpReply whole = get(token);
  const std::string etag = whole.header("etag");
  const std::string date = whole.header("last-modified");
  struct Case {
    const char* why;
    std::string if_range;
    int status;
    std::string body;
  };
  const Case cases[] = {
      {"the same file", etag, 206, "23"},
      {"another tag", "\"0000000000000000\"", 200, "0123456789"},
      {"a weak tag never matches", "W/" + etag, 200, "0123456789"},
      {"a date is no strong validator", date, 200, "0123456789"},
  };
  for (const auto& c : cases) {
    HttpReply reply = get(token, "Range: bytes=2-3\r\nIf-Range: " + c.if_range + "\r\n");
    EXPECT_EQ(reply.status, c.status) << c.why;
    EXPECT_EQ(reply.body, c.body) << c.why;
  }
  // Changed since the first part: the whole new file, never a range of it.
  write_file(shared_path("video.mp4"), "abcdefghijklmnop");
  HttpReply reply = get(token, "Range: bytes=10-\r\nIf-Range: " + etag + "\r\n");
  EXPECT_EQ(reply.status, 200);
  EXPECT_EQ(reply.body, "abcdefghijklmnop");
  EXPECT_NE(reply.header("etag"), etag);
}

TEST_F(DownloadTest, AFileOverwrittenInPlaceEndsTheDownloadShort) {
  const std::uint64_t size = 64u << 20;
  const std::string token = share_file("big.bin", "");
  std::filesystem::resize_file(shared_path("big.bin"), size);
  // An old time, so the overwrite below gives another one even within one clock tick.
  const timespec old_times[2] = {{1000000000, 0}, {1000000000, 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, shared_path("big.bin").c_str(), old_times, 0), 0);

  TestClient client(port());
  ASSERT_TRUE(client.send("GET /download/" + token + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"));
  auto reply = client.read_reply(std::chrono::seconds(10), /*head=*/true);
  ASSERT_TRUE(reply);
  ASSERT_EQ(reply->header("content-length"), std::to_string(size));
  {
    // Same size, same inode, new bytes: only the times tell.
    int fd = ::open(shared_path("big.bin").c_str(), O_WRONLY);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::pwrite(fd, "new bytes", 9, static_cast<off_t>(size / 2)), 9);
    ::close(fd);
  }
  EXPECT_FALSE(client.read_bytes(size));  // fewer bytes than promised, then the end
  EXPECT_TRUE(client.wait_closed(std::chrono::seconds(5)));
}

TEST(Validators, HttpDateIsAnImfFixdateInAnyLocale) {
  EXPECT_EQ(http_date(0), "Thu, 01 Jan 1970 00:00:00 GMT");
  EXPECT_EQ(http_date(784111777), "Sun, 06 Nov 1994 08:49:37 GMT");
  EXPECT_EQ(http_date(1798761599), "Thu, 31 Dec 2026 23:59:59 GMT");
}

}  // namespace
}  // namespace tolvane::test
