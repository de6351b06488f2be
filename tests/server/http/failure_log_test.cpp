// The diagnostics of failed requests: the line's form, its escaping, the rate limit, standard
// error as the default, and the lines real requests give.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "server/internal/http/failure_log.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/server_fixture.h"
#include "tests/support/stderr_capture.h"

namespace tolvane::test {
namespace {

using detail::FailureLog;
using namespace std::chrono_literals;

// 2026-05-04T09:03:07Z and later seconds, as the log's clock.
struct FakeClock {
  std::chrono::system_clock::time_point now{std::chrono::seconds(1777885387)};
};

struct Captured {
  std::vector<std::string> lines;
  FailureLog::Sink sink() {
    return [this](std::string_view line) { lines.emplace_back(line); };
  }
};

TEST(FailureLog, OneLinePerFailureWithTimeClientRequestStatusAndReason) {
  struct Case {
    std::string_view request_line;
    int status;
    std::string_view reason;
    std::string_view want;
  };
  const Case cases[] = {
      {"POST /upload HTTP/1.1", 507, "Insufficient Storage",
       "2026-05-04T09:03:07Z 192.168.1.7 \"POST /upload HTTP/1.1\" 507 Insufficient Storage"},
      {"POST /upload HTTP/1.1", 500, "No space left on device",
       "2026-05-04T09:03:07Z 192.168.1.7 \"POST /upload HTTP/1.1\" 500 No space left on device"},
      // No answer at all: the connection was closed.
      {"POST /upload HTTP/1.1", 0, "the client stopped sending",
       "2026-05-04T09:03:07Z 192.168.1.7 \"POST /upload HTTP/1.1\" closed the client stopped "
       "sending"},
      // A header that could not be read has no request line.
      {"-", 431, "too long", "2026-05-04T09:03:07Z 192.168.1.7 \"-\" 431 too long"},
      // A forged line break, a quote, a backslash and a raw byte cannot end or fake a line.
      {"GET /a\r\n2026 x \"y\\\xff HTTP/1.1", 404, "Not Found",
       "2026-05-04T09:03:07Z 192.168.1.7 \"GET /a\\x0d\\x0a2026 x \\x22y\\x5c\\xff HTTP/1.1\" "
       "404 Not Found"},
  };
  for (const Case& c : cases) {
    Captured out;
    FakeClock clock;
    FailureLog log(out.sink(), [&] { return clock.now; });
    log.report("192.168.1.7", c.request_line, c.status, c.reason);
    ASSERT_EQ(out.lines.size(), 1u);
    EXPECT_EQ(out.lines[0], c.want);
  }
}

TEST(FailureLog, RequestLineCutsALongTarget) {
  EXPECT_EQ(FailureLog::request_line("GET", "/download/x", 11), "GET /download/x HTTP/1.1");
  EXPECT_EQ(FailureLog::request_line("HEAD", "/", 10), "HEAD / HTTP/1.0");
  const std::string line = FailureLog::request_line("GET", "/" + std::string(5000, 'a'), 11);
  EXPECT_EQ(line, "GET /" + std::string(FailureLog::MAX_TARGET_BYTES - 1, 'a') + "... HTTP/1.1");
}

TEST(FailureLog, AFloodIsCutToTheLimitPerSecondAndSaysHowManyWereLeftOut) {
  Captured out;
  FakeClock clock;
  FailureLog log(out.sink(), [&] { return clock.now; });
  for (int i = 0; i < 1000; ++i) log.report("10.0.0.9", "GET /x HTTP/1.1", 404, "Not Found");
  EXPECT_EQ(out.lines.size(), std::size_t{FailureLog::MAX_LINES_PER_SECOND});

  clock.now += 1s;
  log.report("10.0.0.9", "GET /y HTTP/1.1", 404, "Not Found");
  ASSERT_EQ(out.lines.size(), std::size_t{FailureLog::MAX_LINES_PER_SECOND} + 2);
  EXPECT_EQ(out.lines[out.lines.size() - 2],
            "2026-05-04T09:03:08Z " + std::to_string(1000 - FailureLog::MAX_LINES_PER_SECOND) +
                " more failed requests not shown");
  EXPECT_EQ(out.lines.back(), "2026-05-04T09:03:08Z 10.0.0.9 \"GET /y HTTP/1.1\" 404 Not Found");
}

TEST(FailureLog, WithoutASinkTheLinesGoToStandardError) {
  const std::string text = standard_error_of([] {
    FakeClock clock;
    FailureLog log({}, [&] { return clock.now; });
    log.report("127.0.0.1", "GET /nope HTTP/1.1", 404, "Not Found");
  });
  EXPECT_EQ(text, "2026-05-04T09:03:07Z 127.0.0.1 \"GET /nope HTTP/1.1\" 404 Not Found\n");
}

// The real server, its failure lines caught.
class FailureLinesTest : public ServerTest {
 protected:
  void configure(ServerSettings& settings) override {
    settings.body_timeout = 500ms;
    settings.failure_sink = [this](std::string_view line) {
      std::lock_guard lock(mutex_);
      lines_.emplace_back(line);
    };
  }
  // The lines so far, once the connections have closed.
  std::vector<std::string> lines() {
    EXPECT_TRUE(wait_idle());
    std::lock_guard lock(mutex_);
    return lines_;
  }
  // The part of a line after its time.
  static std::string_view without_time(std::string_view line) {
    return line.substr(line.find(' ') + 1);
  }

  std::mutex mutex_;
  std::vector<std::string> lines_;  // guarded by mutex_
};

TEST_F(FailureLinesTest, AnsweredFailuresGiveALineAndSuccessesNone) {
  EXPECT_EQ(request(port(), "GET", "/").status, 200);
  EXPECT_EQ(request(port(), "GET", "/desktop-files").status, 200);
  EXPECT_TRUE(lines().empty());

  EXPECT_EQ(request(port(), "GET", "/nope").status, 404);
  EXPECT_EQ(request(port(), "DELETE", "/upload").status, 405);
  const std::vector<std::string> got = lines();
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(without_time(got[0]), "127.0.0.1 \"GET /nope HTTP/1.1\" 404 Not Found");
  EXPECT_EQ(without_time(got[1]), "127.0.0.1 \"DELETE /upload HTTP/1.1\" 405 Method Not Allowed");
}

TEST_F(FailureLinesTest, AnUnreadableHeaderHasNoRequestLine) {
  TestClient client(port());
  client.send("GARBAGE\x01 / HTTP/1.1\r\n\r\n");
  auto reply = client.read_reply();
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->status, 400);
  client.close();
  const std::vector<std::string> got = lines();
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(without_time(got[0]), "127.0.0.1 \"-\" 400 bad method");
}

TEST_F(FailureLinesTest, AnUploadCutOffMidBodySaysSoAndNeverShowsTheBody) {
  const std::string secret = "the-file-content-" + pattern_bytes(64, 3);
  const std::string whole = upload_request(form_body({{"file", "cut.bin", secret + secret}}));
  {
    TestClient client(port());
    ASSERT_TRUE(client.send(whole.substr(0, whole.size() - 40)));
    client.close();  // gone before the end of the body
  }
  {
    TestClient client(port());
    ASSERT_TRUE(client.send(whole.substr(0, whole.size() - 40)));
    EXPECT_TRUE(client.wait_closed(10s));  // stopped: cut off after the body timeout
  }
  const std::vector<std::string> got = lines();
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(without_time(got[0]),
            "127.0.0.1 \"POST /upload HTTP/1.1\" closed the client closed the connection");
  EXPECT_EQ(without_time(got[1]),
            "127.0.0.1 \"POST /upload HTTP/1.1\" closed the client stopped sending");
  for (const std::string& line : got) EXPECT_EQ(line.find("the-file-content"), std::string::npos);
}

TEST_F(FailureLinesTest, AFailedWriteGivesTheSystemsReason) {
  // A file size limit makes the server's writes fail past 1 MiB, as a full disk would.
  const HttpReply reply = [&] {
    FileSizeLimit limit(1 << 20);
    return request(port(), "POST", "/upload",
                   "Content-Type: multipart/form-data; boundary=" + std::string(BOUNDARY) + "\r\n",
                   form_body({{"file", "big.bin", std::string(3u << 20, 'b')}}));
  }();
  EXPECT_EQ(reply.status, 500);
  const std::vector<std::string> got = lines();
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(without_time(got[0]), "127.0.0.1 \"POST /upload HTTP/1.1\" 500 File too large");
}

TEST_F(FailureLinesTest, AFloodOfBadRequestsIsRateLimited) {
  constexpr int REQUESTS = 200;
  for (int i = 0; i < REQUESTS; ++i) ASSERT_EQ(request(port(), "GET", "/nope").status, 404);
  // However the flood falls across seconds, far fewer lines than requests are written.
  EXPECT_LT(lines().size(), std::size_t{REQUESTS} / 2);
}

}  // namespace
}  // namespace tolvane::test
