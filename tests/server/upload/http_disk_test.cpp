// Uploads onto a small file system of the test's own (a 20 MiB tmpfs, mounted when the test
// runs as root): the disk reserve, refused and cut-off uploads, and the reserve's default rule.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>

#include "server/internal/upload/disk_reserve.h"
#include "tests/support/server_fixture.h"

namespace tolvane::test {
namespace {

// Sends uploads to a server whose received folder lies on a 20 MiB disk, so that a few megabytes
// are enough to reach the reserve. The fixture mounts the disk, points the server's settings at it
// and removes it afterwards. The tests derive their sizes from the space measured on that disk,
// then check the reply, the files left behind and the space given back. The last test needs no
// mount: it calls the reserve's arithmetic with file system figures filled in by hand.
constexpr std::uint64_t MiB = 1u << 20;
constexpr std::uint64_t DISK = 20 * MiB;
constexpr std::uint64_t RESERVE = 4 * MiB;

class SmallDiskTest : public ServerTest {
 protected:
  // The mount comes before ServerTest::SetUp because configure builds the received folder from
  // mount_point_, which is empty until then. Without root or the right to mount, the test is
  // skipped and mounted_ stays false.
  void SetUp() override {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to mount a small tmpfs";
    std::string templ = (std::filesystem::temp_directory_path() / "tolvane-disk-XXXXXX").string();
    // mkdtemp writes the name it chose over the X's in place, so templ holds the real path only
    // after this call.
    ASSERT_NE(::mkdtemp(templ.data()), nullptr);
    mount_point_ = templ;
    if (::mount("tmpfs", mount_point_.c_str(), "tmpfs", 0, "size=20m") != 0) {
      std::filesystem::remove(mount_point_);
      GTEST_SKIP() << "cannot mount a tmpfs here: " << std::strerror(errno);
    }
    mounted_ = true;
    ServerTest::SetUp();
  }
  // GoogleTest calls this even when SetUp skipped, hence the check of mounted_. The base class is
  // torn down first, while its folder still exists. MNT_DETACH lets the unmount succeed even if
  // something still holds a file open there, and remove then finds the bare, empty directory.
  void TearDown() override {
    ServerTest::TearDown();
    if (mounted_) {
      ::umount2(mount_point_.c_str(), MNT_DETACH);
      std::filesystem::remove(mount_point_);
    }
  }
  void configure(ServerSettings& s) override {
    received_dir_ = mount_point_ / "received";
    std::filesystem::create_directories(received_dir_);
    s.upload_dir = received_dir_;
    s.disk_reserve = RESERVE;
  }

  std::uint64_t available() const {
    struct statvfs fs {};
    ::statvfs(mount_point_.c_str(), &fs);
    // f_bavail counts blocks open to unprivileged users, in units of f_frsize; the cast keeps the
    // product in 64 bits.
    return static_cast<std::uint64_t>(fs.f_bavail) * fs.f_frsize;
  }

  // Builds an upload without a Content-Length, so its total size cannot be known from the headers
  // and the reserve has to be enforced while the body arrives.
  static std::string chunked_upload(const std::string& body) {
    std::string req =
        "POST /upload HTTP/1.1\r\nHost: 127.0.0.1\r\nTransfer-Encoding: chunked\r\n"
        "Content-Type: multipart/form-data; boundary=" +
        std::string(BOUNDARY) + "\r\n\r\n";
    constexpr std::size_t CHUNK = 64 * 1024;
    for (std::size_t at = 0; at < body.size(); at += CHUNK) {
      std::string piece = body.substr(at, CHUNK);
      char size_hex[32];
      // Chunk sizes are hexadecimal in HTTP: a full piece of 65536 bytes is announced as "10000".
      std::snprintf(size_hex, sizeof size_hex, "%zx", piece.size());
      req += std::string(size_hex) + "\r\n" + piece + "\r\n";
    }
    return req + "0\r\n\r\n";
  }

  std::filesystem::path mount_point_;
  bool mounted_ = false;
};

TEST_F(SmallDiskTest, AnUploadThatFitsAboveTheReserveIsSaved) {
  const std::string content = pattern_bytes(10 * MiB, 1);
  TestClient client(port());
  ASSERT_TRUE(client.send(upload_request(form_body({{"file", "fits.bin", content}}))));
  auto reply = client.read_reply();
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->status, 200);
  EXPECT_TRUE(read_received("fits.bin") == content);
  EXPECT_GE(available(), RESERVE);
}

TEST_F(SmallDiskTest, AContentLengthPastTheReserveGets507BeforeItsBody) {
  TestClient client(port());
  // One byte more than the room. The body is never sent, so the refusal can rest on the header
  // alone.
  const std::uint64_t length = available() - RESERVE + 1;
  ASSERT_TRUE(client.send(
      "POST /upload HTTP/1.1\r\nHost: 127.0.0.1\r\nExpect: 100-continue\r\n"
      "Content-Type: multipart/form-data; boundary=" +
      std::string(BOUNDARY) + "\r\nContent-Length: " + std::to_string(length) + "\r\n\r\n"));
  auto reply = client.read_reply(std::chrono::seconds(5));
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->status, 507);  // not 100: the body is never asked for
  client.close();
  ASSERT_TRUE(wait_idle());
  EXPECT_TRUE(received_names().empty());
  EXPECT_TRUE(take_events().empty());
}

TEST_F(SmallDiskTest, AChunkedUploadIsCutOffAtTheReserveAndLeavesNothing) {
  const std::uint64_t before = available();
  TestClient client(port());
  // The room is at most 16 MiB, so 18 MiB must be stopped midway. The result of send is not
  // checked, because the server may answer and close before it has read everything.
  client.send(chunked_upload(form_body({{"file", "big.bin", pattern_bytes(18 * MiB, 2)}})));
  auto reply = client.read_reply();
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->status, 507);
  client.close();
  // A reply does not prove that the clean-up has finished, so the folder and the free space are
  // looked at only once the server is idle.
  ASSERT_TRUE(wait_idle());
  EXPECT_TRUE(received_names().empty());
  EXPECT_TRUE(take_events().empty());
  EXPECT_EQ(available(), before);  // the cut-off file's space is given back
  // Then an upload that fits still goes through.
  EXPECT_EQ(request(port(), "POST", "/upload",
                    "Content-Type: multipart/form-data; boundary=" + std::string(BOUNDARY) + "\r\n",
                    form_body({{"file", "small.txt", "abc"}}))
                .status,
            200);
}

// A resumable upload's fields and its piece of the file, from `offset` to `end`.
std::string piece_body(const std::string& id, std::uint64_t size, std::uint64_t offset,
                       std::uint64_t end, const std::string& bytes) {
  // The id, size and range stand before the file, so a reader that takes the parts in order knows
  // them before the first byte of content.
  return form_body({{"uploadId", std::nullopt, id},
                    {"size", std::nullopt, std::to_string(size)},
                    {"offset", std::nullopt, std::to_string(offset)},
                    {"end", std::nullopt, std::to_string(end)},
                    {"file", "piece.bin", bytes}});
}

std::string id_of(char c) { return std::string(32, c); }

// The held number of GET /upload/<id>, or -1 for 404.
int held_bytes(std::uint16_t port, const std::string& id) {
  HttpReply reply = request(port, "GET", "/upload/" + id);
  if (reply.status != 200) return -1;
  const auto at = reply.body.find("\"held\":");
  // The 7 skips the key with its quotes and colon, and stoi stops at the first character after the
  // digits. The amounts held in these tests, 10 MiB at most, fit an int.
  return std::stoi(reply.body.substr(at + 7));
}

TEST_F(SmallDiskTest, ADeclaredSizeThatCannotFitGets507BeforeAnyByte) {
  const std::uint64_t room = available() - RESERVE;
  struct Case {
    const char* what;
    std::uint64_t size;
    unsigned status;
  };
  // The largest number guards against wrapping: UINT64_MAX plus the 4 MiB reserve would come out
  // as 4 MiB - 1 and seem to fit. The last case stays 1 MiB below the room, so it does not hang on
  // exact accounting.
  const Case cases[] = {
      {"the largest number", UINT64_MAX, 507},
      {"one byte more than the room", room + 1, 507},
      {"what fits", room - MiB, 202},
  };
  char id = 'a';
  for (const auto& c : cases) {
    // Only 1000 bytes are sent in each case, so a 507 can come only from the declared size. The
    // accepted case gets 202 because its file is still incomplete.
    const std::string body = piece_body(id_of(id), c.size, 0, 1000, pattern_bytes(1000, 3));
    EXPECT_EQ(
        request(port(), "POST", "/upload",
                "Content-Type: multipart/form-data; boundary=" + std::string(BOUNDARY) + "\r\n",
                body)
            .status,
        c.status)
        << c.what;
    EXPECT_EQ(held_bytes(port(), id_of(id)), c.status == 507 ? -1 : 1000) << c.what;
    ++id;
  }
  EXPECT_EQ(received_names().size(), 1u);  // the one that fits
}

TEST_F(SmallDiskTest, AnIdlePartialGivesWayToALiveUpload) {
  struct Case {
    const char* what;
    bool with_id;
  };
  for (const Case c : {Case{"a one-shot upload", false}, Case{"a resumable one", true}}) {
    // An idle partial of 10 MiB leaves about 6 MiB above the reserve.
    const std::string idle = id_of('e');
    // Sending 10 of 12 MiB leaves the upload unfinished. The next one needs 10 MiB where about 6
    // are left, so it can succeed only if this partial is deleted.
    ASSERT_EQ(
        request(port(), "POST", "/upload",
                "Content-Type: multipart/form-data; boundary=" + std::string(BOUNDARY) + "\r\n",
                piece_body(idle, 12 * MiB, 0, 10 * MiB, pattern_bytes(10 * MiB, 4)))
            .status,
        202)
        << c.what;
    const std::string content = pattern_bytes(10 * MiB, 5);
    // With an id, the whole file goes as a single piece from 0 to its size, so it completes at
    // once and earns 200 rather than 202.
    const std::string body =
        c.with_id ? piece_body(id_of('d'), content.size(), 0, content.size(), content)
                  : form_body({{"file", "piece.bin", content}});
    EXPECT_EQ(
        request(port(), "POST", "/upload",
                "Content-Type: multipart/form-data; boundary=" + std::string(BOUNDARY) + "\r\n",
                body)
            .status,
        200)
        << c.what;
    EXPECT_TRUE(read_received("piece.bin") == content) << c.what;
    EXPECT_EQ(held_bytes(port(), idle), -1) << c.what;
    EXPECT_GE(available(), RESERVE);
    // Empties the folder for the second case: a 10 MiB file left here would take the room its idle
    // partial needs, and the name piece.bin as well.
    for (const auto& name : received_names()) std::filesystem::remove_all(received_dir_ / name);
  }
}

TEST_F(SmallDiskTest, APieceCutOffAtTheReserveKeepsTheBytesAnsweredBefore) {
  const std::string id = id_of('c');
  const std::string content = pattern_bytes(14 * MiB, 6);
  ASSERT_EQ(request(port(), "POST", "/upload",
                    "Content-Type: multipart/form-data; boundary=" + std::string(BOUNDARY) + "\r\n",
                    piece_body(id, content.size(), 0, 4 * MiB, content.substr(0, 4 * MiB)))
                .status,
            202);
  // The rest goes chunked; once it is under way another program fills the disk.
  const std::string req = chunked_upload(
      piece_body(id, content.size(), 4 * MiB, content.size(), content.substr(4 * MiB)));
  TestClient client(port());
  ASSERT_TRUE(client.send(std::string_view(req).substr(0, MiB)));
  // Gives the server time to accept the piece while its 10 MiB still fit. Filling the disk sooner
  // could turn this into a refusal at the start instead of a cut midway.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  // Leaves about 1 MiB above the reserve, with some 9 MiB of the piece still to come.
  const std::uint64_t filler = available() - RESERVE - MiB;
  write_file(mount_point_ / "filler", std::string(filler, 'f'));
  client.send(std::string_view(req).substr(MiB));
  auto reply = client.read_reply();
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->status, 507);
  client.close();
  ASSERT_TRUE(wait_idle());
  // The count falls back to the first piece, which was answered with 202; what arrived of the
  // cut-off piece is not counted.
  EXPECT_EQ(held_bytes(port(), id), static_cast<int>(4 * MiB));
  EXPECT_TRUE(take_events().empty());
}

TEST(DiskReserve, IsOnePercentBetween64MiBAnd1GiBUnlessSet) {
  struct Case {
    std::uint64_t disk;
    std::uint64_t want;
  };
  // One percent of 20 MiB is far below the floor, and one percent of 200000 MiB is 2000 MiB, which
  // the ceiling cuts to 1024.
  const Case cases[] = {
      {DISK, 64 * MiB},            // a small disk: the floor, even above its size
      {10000 * MiB, 100 * MiB},    // 1 %
      {200000 * MiB, 1024 * MiB},  // the ceiling
  };
  for (const auto& c : cases) {
    struct statvfs fs {};
    fs.f_frsize = 4096;
    fs.f_blocks = c.disk / fs.f_frsize;
    EXPECT_EQ(detail::disk_reserve(fs, std::nullopt), c.want) << c.disk;
    // A reserve that was set is used as it is, even below the 64 MiB floor.
    EXPECT_EQ(detail::disk_reserve(fs, 123), 123u);
    fs.f_bavail = (c.want + 5) / fs.f_frsize;
    EXPECT_EQ(detail::room_above_reserve(fs, std::nullopt), fs.f_bavail * fs.f_frsize - c.want);
    // One block short of the reserve: a plain unsigned subtraction would wrap to a huge room, so
    // the result has to stop at 0.
    fs.f_bavail = c.want / fs.f_frsize - 1;
    EXPECT_EQ(detail::room_above_reserve(fs, std::nullopt), 0u);
  }
}

}  // namespace
}  // namespace tolvane::test
