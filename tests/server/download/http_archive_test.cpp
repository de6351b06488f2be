// GET /download-all: the archive of every listed share, read back by Python's zipfile and by
// unzip: contents byte for byte, names, ZIP64 past 4 GiB, and an answer cut short when a file
// changes while it is sent.
#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>

#include "tests/support/command_output.h"
#include "tests/support/server_fixture.h"

namespace tolvane::test {
namespace {

namespace fs = std::filesystem;

struct Fetched {
  int status = 0;
  std::string header;          // the answer's header as it came, field names in any case
  std::uint64_t length = 0;    // Content-Length
  std::uint64_t received = 0;  // body bytes that came before the connection ended
};

// The value of a header field in a raw header, "" when absent.
std::string field(const std::string& header, const std::string& lower_name) {
  std::string lower = header;
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  const auto at = lower.find("\r\n" + lower_name + ":");
  if (at == std::string::npos) return {};
  const auto begin = header.find_first_not_of(' ', at + lower_name.size() + 3);
  return header.substr(begin, header.find("\r\n", begin) - begin);
}

// GET `target` with the body written to `out`, straight from the socket; runs of zero bytes
// are skipped over rather than written, so a body of gigabytes of zeros costs the disk next
// to nothing. `midway`, when given, runs once after the first MiB of the body has arrived.
Fetched fetch_to_file(std::uint16_t port, const std::string& target, const fs::path& out,
                      const std::function<void()>& midway = {}) {
  Fetched f;
  const int sock = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_port = htons(port);
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  timeval timeout{20, 0};
  ::setsockopt(sock, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
  if (::connect(sock, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) return f;
  const std::string req =
      "GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n";
  if (::send(sock, req.data(), req.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(req.size()))
    return f;
  constexpr std::size_t STEP = 1u << 20;
  std::vector<char> buf(STEP);
  std::string head;
  std::size_t body_start = std::string::npos;
  while (body_start == std::string::npos) {
    const ssize_t n = ::recv(sock, buf.data(), 4096, 0);
    if (n <= 0) return f;
    head.append(buf.data(), static_cast<std::size_t>(n));
    body_start = head.find("\r\n\r\n");
  }
  f.header = head.substr(0, body_start + 2);
  f.status = std::stoi(head.substr(9, 3));
  f.length = std::stoull(field(f.header, "content-length"));
  const int fd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  const auto take = [&](const char* data, std::size_t size) {
    static const std::vector<char> zeros(STEP, 0);
    if (size <= STEP && std::memcmp(data, zeros.data(), size) == 0)
      ::lseek(fd, static_cast<off_t>(size), SEEK_CUR);
    else if (::write(fd, data, size) != static_cast<ssize_t>(size))
      return false;
    f.received += size;
    return true;
  };
  take(head.data() + body_start + 4, head.size() - body_start - 4);
  bool ran = false;
  for (;;) {
    const ssize_t n = ::recv(sock, buf.data(), STEP, 0);
    if (n <= 0 || !take(buf.data(), static_cast<std::size_t>(n))) break;
    if (midway && !ran && f.received >= STEP) {
      ran = true;
      midway();
    }
  }
  ::close(sock);
  if (::ftruncate(fd, static_cast<off_t>(f.received)) != 0) f.received = 0;
  ::close(fd);
  return f;
}

class ArchiveTest : public ServerTest {
 protected:
  void SetUp() override {
    ServerTest::SetUp();
    work_ = root_ / "work";
    fs::create_directories(work_);
  }
  // Python's report of the archive at `zip`, its members up to 64 MiB extracted into `into`.
  nlohmann::json check(const fs::path& zip, const fs::path& into = {}) {
    const std::string out =
        command_output("python3 " TOLVANE_ZIP_CHECK " " + zip.string() + " " + into.string());
    return nlohmann::json::parse(out, nullptr, false);
  }
  std::vector<std::string> names(const nlohmann::json& report) {
    std::vector<std::string> out;
    for (const auto& m : report["members"]) out.push_back(m["name"]);
    return out;
  }
  fs::path work_;
};

TEST_F(ArchiveTest, EveryListedFileByteForByteUnderDistinctNames) {
  const std::string photo = pattern_bytes(3 << 20, 1);  // several read steps
  share_file("photo.jpg", photo);
  share_file("Grüße.txt", "hallo");
  share_file("empty.bin", "");
  fs::create_directories(shared_path("other"));
  write_file(shared_path("other") / "PHOTO.JPG", "same name, other file");
  shares_.add("dup", shared_path("other/PHOTO.JPG").string(), "PHOTO.JPG");
  share_file("gone.txt", "x");
  fs::remove(shared_path("gone.txt"));  // not listed, so not archived either

  const fs::path zip = work_ / "all.zip";
  const Fetched f = fetch_to_file(port(), "/download-all", zip);
  ASSERT_EQ(f.status, 200);
  EXPECT_EQ(f.received, f.length);
  EXPECT_EQ(field(f.header, "content-type"), "application/zip");
  const std::string disposition = field(f.header, "content-disposition");
  EXPECT_NE(disposition.find("filename=\"Tolvane-20"), std::string::npos) << disposition;
  EXPECT_NE(disposition.find(".zip\""), std::string::npos) << disposition;

  const auto report = check(zip, work_ / "out");
  ASSERT_FALSE(report.is_discarded());
  EXPECT_TRUE(report["bad"].is_null());
  EXPECT_EQ(names(report),
            (std::vector<std::string>{"photo.jpg", "Grüße.txt", "empty.bin", "PHOTO_1.JPG"}));
  EXPECT_EQ(read_file(work_ / "out" / "photo.jpg"), photo);
  EXPECT_EQ(read_file(work_ / "out" / "Grüße.txt"), "hallo");
  EXPECT_TRUE(fs::exists(work_ / "out" / "empty.bin"));
  EXPECT_EQ(fs::file_size(work_ / "out" / "empty.bin"), 0u);
  EXPECT_EQ(read_file(work_ / "out" / "PHOTO_1.JPG"), "same name, other file");
  EXPECT_EQ(command_output("unzip -tqq " + zip.string() + " && echo ok"), "ok\n");

  // One event for the whole archive, of its full length.
  const auto events = take_events();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].direction, TransferDirection::Download);
  EXPECT_EQ(events[0].size, f.length);
  EXPECT_EQ(events[0].name.substr(0, 8), "Tolvane-");
}

TEST_F(ArchiveTest, NothingListedIsNotFoundAndHeadGivesTheLength) {
  EXPECT_EQ(request(port(), "GET", "/download-all").status, 404);
  share_file("a.txt", "abc");
  const HttpReply head = request(port(), "HEAD", "/download-all");
  ASSERT_EQ(head.status, 200);
  const fs::path zip = work_ / "a.zip";
  const Fetched f = fetch_to_file(port(), "/download-all", zip);
  EXPECT_EQ(head.header("content-length"), std::to_string(f.length));
  EXPECT_EQ(request(port(), "POST", "/download-all").status, 405);
  EXPECT_EQ(take_events().size(), 1u);  // HEAD sends nothing and logs nothing
}

// A sparse file past 4 GiB, and a file after it whose offset is past 4 GiB too: ZIP64 sizes,
// ZIP64 offsets and the ZIP64 end records. Read back by zipfile only, which checks the CRC
// of every byte; unzip, which reads the same records, checks the smaller archives.
TEST_F(ArchiveTest, Zip64PastFourGiB) {
  constexpr std::uint64_t BIG = (4ull << 30) + 12345;
  {
    const int fd = ::open(shared_path("big.bin").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::pwrite(fd, "head", 4, 0), 4);
    ASSERT_EQ(::pwrite(fd, "tail", 4, static_cast<off_t>(BIG - 4)), 4);
    ::close(fd);
  }
  shares_.add("big", shared_path("big.bin").string(), "big.bin");
  share_file("after.txt", "after the big one");

  const fs::path zip = work_ / "big.zip";
  const Fetched f = fetch_to_file(port(), "/download-all", zip);
  ASSERT_EQ(f.status, 200);
  ASSERT_EQ(f.received, f.length);
  EXPECT_GT(f.length, BIG);
  const auto report = check(zip, work_ / "out");
  ASSERT_FALSE(report.is_discarded());
  EXPECT_TRUE(report["bad"].is_null());  // the CRC of all 4 GiB matches
  ASSERT_EQ(report["members"].size(), 2u);
  EXPECT_EQ(report["members"][0]["size"], BIG);
  EXPECT_EQ(read_file(work_ / "out" / "after.txt"), "after the big one");
  fs::remove(zip);
  fs::remove(shared_path("big.bin"));
}

// A file that changes while it is sent ends the answer short: never a whole archive that
// holds bytes the file no longer has.
TEST_F(ArchiveTest, AFileThatChangesWhileSentEndsTheAnswerShort) {
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> change;
  };
  const Case cases[] = {
      {"grows", [](const fs::path& p) { write_file(p, pattern_bytes(40 << 20, 9)); }},
      {"shrinks", [](const fs::path& p) { fs::resize_file(p, 1 << 20); }},
      {"changes in place",
       [](const fs::path& p) {
         const int fd = ::open(p.c_str(), O_WRONLY);
         EXPECT_EQ(::pwrite(fd, "changed", 7, 20 << 20), 7);
         ::close(fd);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    share_file("first.bin", pattern_bytes(32 << 20, 2));
    share_file("second.txt", "second");
    const Fetched f = fetch_to_file(port(), "/download-all", work_ / "changed.zip",
                                    [&] { c.change(shared_path("first.bin")); });
    EXPECT_EQ(f.status, 200);
    EXPECT_LT(f.received, f.length);
    EXPECT_TRUE(wait_idle());
  }
}

}  // namespace
}  // namespace tolvane::test
