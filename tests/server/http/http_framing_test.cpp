// Hostile body framing: chunk lines and trailers that never end, chunk sizes that are not
// numbers, and Transfer-Encodings that hide where a body ends.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <string>

#include "tests/support/server_fixture.h"

namespace tolvane::test {
namespace {

using namespace std::chrono_literals;
using FramingTest = ServerTest;

// Opens raw connections to the fixture's server, sends uploads whose body length cannot be
// trusted, and expects an error reply followed by a closed connection. The close matters as much
// as the status: once framing is in doubt, leftover bytes could be read as a new request. The
// chunked cases build on one shared request head and append their broken body to it. After the
// refusals, most tests also look at the received files or the events, to show that nothing was
// saved or begun.
std::string chunked_upload_head() {
  return "POST /upload HTTP/1.1\r\nHost: 127.0.0.1\r\n"
         "Content-Type: multipart/form-data; boundary=" +
         std::string(BOUNDARY) + "\r\nTransfer-Encoding: chunked\r\n\r\n";
}

// The second number in statm is the resident page count, so it is multiplied by the page size to
// give bytes.
std::size_t resident_bytes() {
  std::ifstream statm("/proc/self/statm");
  std::size_t pages = 0, resident = 0;
  statm >> pages >> resident;
  return resident * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
}

TEST_F(FramingTest, EndlessChunkLineOrTrailerIsRefusedWithBoundedMemory) {
  std::string body_start = form_body({{"file", "a.bin", "abc"}});
  struct Case {
    const char* why;
    std::string before_flood;  // after the header; then 'a' bytes that never end the line
  };
  // The flood byte 'a' is itself a hexadecimal digit, so the "1" case becomes a size that keeps
  // growing and never reaches its line end.
  const Case cases[] = {
      {"chunk extension", "5;ext="},
      {"chunk size digits", "1"},
      {"trailer field", std::to_string(body_start.size()) + "\r\n" + body_start + "\r\n0\r\nX: "},
      {"endless trailer lines", "0\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    TestClient client(port());
    ASSERT_TRUE(client.send(chunked_upload_head() + c.before_flood));
    std::size_t before = resident_bytes();
    // 32 MiB in all, far beyond any buffer; the server stops keeping it after its first 64 KiB.
    std::string flood(1 << 20, c.before_flood == "0\r\n" ? '\n' : 'a');
    // "X: abc\r\n" is 8 bytes and divides 1 MiB evenly, so the flood keeps its size and repeated
    // sends still join into whole trailer lines.
    if (c.before_flood == "0\r\n")
      for (std::size_t i = 0; i < flood.size(); i += 8) flood.replace(i, 8, "X: abc\r\n");
    // A failed send ends the loop early, since the server may close before taking the full 32 MiB.
    for (int i = 0; i < 32 && client.send(flood); ++i) {
    }
    auto reply = client.read_reply(5s);
    ASSERT_TRUE(reply);
    EXPECT_TRUE(reply->status == 400 || reply->status == 431) << reply->status;
    // The 1 MiB flood string is allocated after the first reading, so it counts toward the 8 MiB
    // allowance.
    EXPECT_LT(resident_bytes() - std::min(resident_bytes(), before), std::size_t{8} << 20);
    EXPECT_TRUE(client.wait_closed(5s));
  }
  ASSERT_TRUE(wait_idle());
  EXPECT_TRUE(received_names().empty());
  EXPECT_TRUE(take_events().empty());
}

TEST_F(FramingTest, MalformedChunkSizeIsAnswered400) {
  // The second size has 17 hexadecimal digits and equals 2^64, one more than 64 bits can hold.
  const char* sizes[] = {
      "zz\r\n",                 // not hexadecimal
      "10000000000000000\r\n",  // more than 64 bits
      "-5\r\n",                 // a sign
      "5\r\nabcde\r\nXX",       // the chunk's CRLF is missing
  };
  for (const char* size : sizes) {
    SCOPED_TRACE(size);
    TestClient client(port());
    ASSERT_TRUE(client.send(chunked_upload_head() + size + "\r\n"));
    auto reply = client.read_reply(5s);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 400);
    EXPECT_TRUE(client.wait_closed(5s));
  }
  EXPECT_TRUE(received_names().empty());
}

TEST_F(FramingTest, TransferEncodingNotEndingInChunkedIsRefusedAndNothingBehindItRuns) {
  std::string token = share_file("secret.txt", "secret");
  std::string hidden = "GET /download/" + token + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
  // The last entry carries its own line break, so it sends two Transfer-Encoding headers, with
  // chunked not the final coding.
  const char* codings[] = {"xchunked", "chunked, gzip", "gzip", "chunked\r\nTransfer-Encoding: x"};
  for (const char* coding : codings) {
    SCOPED_TRACE(coding);
    TestClient client(port());
    std::string req =
        "POST /upload HTTP/1.1\r\nHost: 127.0.0.1\r\nTransfer-Encoding: " + std::string(coding) +
        "\r\nContent-Type: multipart/form-data; boundary=b\r\n\r\n";
    // Both requests go out in one send. A server that took the POST as having no body would answer
    // the hidden GET next.
    ASSERT_TRUE(client.send(req + hidden));
    auto reply = client.read_reply(5s);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 400);
    EXPECT_FALSE(client.read_reply(1s));  // the hidden request was never answered
    EXPECT_TRUE(client.wait_closed(5s));
  }
  EXPECT_TRUE(take_events().empty());  // no download began
}

// "0\r\n\r\n" is exactly 5 bytes, so both headers agree on where the body ends. The refusal must
// come from having both, not from a mismatch.
TEST_F(FramingTest, TransferEncodingWithContentLengthIsRefused) {
  TestClient client(port());
  ASSERT_TRUE(
      client.send("POST /upload HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 5\r\n"
                  "Transfer-Encoding: chunked\r\n\r\n0\r\n\r\n"));
  auto reply = client.read_reply(5s);
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->status, 400);
  EXPECT_TRUE(client.wait_closed(5s));
}

}  // namespace
}  // namespace tolvane::test
