// The phone's last-modified time on saved uploads: the field's rules, then real uploads.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "server/internal/upload/modified_time.h"
#include "tests/support/server_fixture.h"

namespace tolvane::test {
namespace {

using namespace std::chrono;
using detail::parse_modified_time;

// 2021-06-01T12:34:56.789Z
constexpr std::int64_t TAKEN_MS = 1622550896789;

system_clock::time_point at_ms(std::int64_t ms) {
  return system_clock::time_point(duration_cast<system_clock::duration>(milliseconds(ms)));
}

TEST(ModifiedTimeField, AcceptsMillisecondsFrom1980ToADayAhead) {
  const auto now = at_ms(1766300000000);  // 2025-12-21T06:53:20Z
  struct Case {
    std::string text;
    std::optional<std::int64_t> want_ms;
  };
  const Case cases[] = {
      {"1622550896789", TAKEN_MS},
      {"315532800000", 315532800000},    // 1980-01-01T00:00:00Z exactly
      {"1766386400000", 1766386400000},  // exactly a day ahead
      {"0001622550896789", TAKEN_MS},    // leading zeros are still digits
      {"315532799999", std::nullopt},    // one millisecond before 1980
      {"0", std::nullopt},               // the epoch itself
      {"1766386400001", std::nullopt},   // more than a day ahead
      {"", std::nullopt},                // empty field
      {"-1622550896789", std::nullopt},  // a sign
      {"+1622550896789", std::nullopt},
      {" 1622550896789", std::nullopt},         // whitespace
      {"1622550896789.5", std::nullopt},        // a fraction
      {"1.6e12", std::nullopt},                 // an exponent
      {"2021-06-01", std::nullopt},             // a date text
      {"99999999999999999999", std::nullopt},   // 20 digits: past uint64
      {"000000001622550896789", std::nullopt},  // 21 bytes: longer than any valid value
  };
  for (const Case& c : cases) {
    auto got = parse_modified_time(c.text, now);
    if (!c.want_ms) {
      EXPECT_FALSE(got.has_value()) << '"' << c.text << '"';
    } else {
      ASSERT_TRUE(got.has_value()) << '"' << c.text << '"';
      EXPECT_EQ(*got, at_ms(*c.want_ms)) << '"' << c.text << '"';
    }
  }
}

class ModifiedTimeUpload : public ServerTest {
 protected:
  int upload(const std::vector<FormPart>& parts) {
    TestClient client(port());
    client.send(upload_request(form_body(parts)));
    auto reply = client.read_reply();
    return reply ? reply->status : 0;
  }
  // Modification time of a received file in milliseconds since the epoch.
  std::int64_t mtime_ms(const std::string& name) const {
    struct stat st {};
    if (::stat((received_dir_ / name).c_str(), &st) != 0) return -1;
    return st.st_mtim.tv_sec * 1000 + st.st_mtim.tv_nsec / 1000000;
  }
  static std::int64_t now_ms() {
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
  }
};

TEST_F(ModifiedTimeUpload, TheSentTimeBecomesTheSavedFilesModificationTime) {
  const std::string content = pattern_bytes(300000, 3);
  ASSERT_EQ(upload({{"lastModified", std::nullopt, std::to_string(TAKEN_MS)},
                    {"file", "photo.jpg", content}}),
            200);
  EXPECT_EQ(read_received("photo.jpg"), content);
  EXPECT_EQ(mtime_ms("photo.jpg"), TAKEN_MS);
  // The access time is not the one that was sent.
  struct stat st {};
  ASSERT_EQ(::stat((received_dir_ / "photo.jpg").c_str(), &st), 0);
  EXPECT_GT(st.st_atim.tv_sec, TAKEN_MS / 1000 + 86400);
}

TEST_F(ModifiedTimeUpload, MissingOrUnusableValuesKeepTheTimeOfArrival) {
  const std::string far_future = std::to_string(now_ms() + 2 * 86400 * 1000LL);
  struct Case {
    const char* file;
    std::vector<FormPart> extra;
  };
  const Case cases[] = {
      {"none.txt", {}},
      {"malformed.txt", {{"lastModified", std::nullopt, "yesterday"}}},
      {"future.txt", {{"lastModified", std::nullopt, far_future}}},
      {"old.txt", {{"lastModified", std::nullopt, "315532799999"}}},
      // A file part of that name is no date field.
      {"filepart.txt", {{"lastModified", "t.txt", std::to_string(TAKEN_MS)}}},
      // A long value is not read whole, and is no date.
      {"long.txt", {{"lastModified", std::nullopt, std::string(100000, '1')}}},
  };
  for (const Case& c : cases) {
    const std::int64_t before = now_ms() - 2000;  // file systems round their times
    std::vector<FormPart> parts = c.extra;
    parts.push_back({"file", c.file, "x"});
    ASSERT_EQ(upload(parts), 200) << c.file;
    EXPECT_GE(mtime_ms(c.file), before) << c.file;
    EXPECT_LE(mtime_ms(c.file), now_ms() + 2000) << c.file;
  }
}

TEST_F(ModifiedTimeUpload, TheFirstFieldBeforeEachFileCounts) {
  ASSERT_EQ(upload({{"lastModified", std::nullopt, std::to_string(TAKEN_MS)},
                    {"lastModified", std::nullopt, "1000000000000"},
                    {"file", "first.jpg", "x"}}),
            200);
  EXPECT_EQ(mtime_ms("first.jpg"), TAKEN_MS);
  // Each file of a request is named as soon as its part ends: the field before it is its own,
  // and one after the last file applies to nothing.
  ASSERT_EQ(upload({{"lastModified", std::nullopt, "1000000000000"},
                    {"file", "one.jpg", "x"},
                    {"lastModified", std::nullopt, std::to_string(TAKEN_MS)},
                    {"file", "two.jpg", "x"},
                    {"file", "three.jpg", "x"},
                    {"lastModified", std::nullopt, "1000000000000"}}),
            200);
  EXPECT_EQ(mtime_ms("one.jpg"), 1000000000000);
  EXPECT_EQ(mtime_ms("two.jpg"), TAKEN_MS);
  EXPECT_NE(mtime_ms("three.jpg"), TAKEN_MS);
  EXPECT_NE(mtime_ms("three.jpg"), 1000000000000);
}

}  // namespace
}  // namespace tolvane::test
