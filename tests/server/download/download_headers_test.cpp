#include "server/internal/download/download_headers.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tolvane::test {
namespace {

using namespace std::string_literals;

struct DispositionCase {
  std::string name;
  std::string want;
};

TEST(ContentDisposition, Table) {
  const std::vector<DispositionCase> cases = {
      {"photo.jpg", "attachment; filename=\"photo.jpg\"; filename*=UTF-8''photo.jpg"},
      {"IMG 1 (2).jpg",
       "attachment; filename=\"IMG 1 (2).jpg\"; filename*=UTF-8''IMG%201%20%282%29.jpg"},
      // Non-ASCII: one "_" per character in the fallback, UTF-8 bytes in filename*.
      {"\u0444\u043e\u0442\u043e.jpg",
       "attachment; filename=\"____.jpg\"; filename*=UTF-8''%D1%84%D0%BE%D1%82%D0%BE.jpg"},
      {"\u6587\u4ef6.pdf",
       "attachment; filename=\"__.pdf\"; filename*=UTF-8''%E6%96%87%E4%BB%B6.pdf"},
      {"\U0001F600.png", "attachment; filename=\"_.png\"; filename*=UTF-8''%F0%9F%98%80.png"},
      // Bad: a quote would end the quoted fallback early.
      {"a\"b.txt", "attachment; filename=\"a_b.txt\"; filename*=UTF-8''a%22b.txt"},
      // Bad: a backslash would escape the closing quote.
      {"a\\", "attachment; filename=\"a_\"; filename*=UTF-8''a%5C"},
      // Bad: CR LF would end the header line and inject a header.
      {"x\r\nSet-Cookie: a=b",
       "attachment; filename=\"x__Set-Cookie: a=b\"; filename*=UTF-8''x%0D%0ASet-Cookie%3A%20a%3Db"},
      // Bad: NUL, another control.
      {"a\0b"s, "attachment; filename=\"a_b\"; filename*=UTF-8''a%00b"},
      // A semicolon is harmless inside the quotes and encoded in filename*.
      {"a; filename=evil.exe",
       "attachment; filename=\"a; filename=evil.exe\"; filename*=UTF-8''a%3B%20filename%3Devil.exe"},
      // Bad: a percent in the fallback may be decoded by some browsers.
      {"100%.txt", "attachment; filename=\"100_.txt\"; filename*=UTF-8''100%25.txt"},
      // Bad: an apostrophe would end the charset part of filename* if not encoded.
      {"it's", "attachment; filename=\"it's\"; filename*=UTF-8''it%27s"},
      // attr-char punctuation passes through unencoded.
      {"a!#$&+-.^_`|~", "attachment; filename=\"a!#$&+-.^_`|~\"; filename*=UTF-8''a!#$&+-.^_`|~"},
      // Bad: invalid UTF-8 (a name from a Linux desktop can hold any bytes) becomes U+FFFD.
      {"a\xff.txt", "attachment; filename=\"a_.txt\"; filename*=UTF-8''a%EF%BF%BD.txt"},
      // Bad: an empty name would give an empty file name.
      {"", "attachment; filename=\"download\""},
  };
  for (const auto& c : cases) {
    const std::string got = content_disposition(c.name);
    EXPECT_EQ(got, c.want) << c.name;
    for (const char byte : got) {
      const auto ch = static_cast<unsigned char>(byte);
      EXPECT_TRUE(ch >= 0x20 && ch < 0x7F) << "byte " << int(ch);
    }
  }
}

struct TypeCase {
  std::string_view name;
  std::string_view want;
};

TEST(ContentTypeFor, Table) {
  constexpr TypeCase CASES[] = {
      {"a.jpg", "image/jpeg"},
      {"A.JPEG", "image/jpeg"},
      {"a.Png", "image/png"},
      {"a.heic", "image/heic"},
      {"a.mp4", "video/mp4"},
      {"a.MOV", "video/quicktime"},
      {"a.mp3", "audio/mpeg"},
      {"a.m4a", "audio/mp4"},
      {"a.pdf", "application/pdf"},
      {"notes.txt", "text/plain; charset=utf-8"},
      {"a.csv", "text/csv; charset=utf-8"},
      {"a.html", "text/html; charset=utf-8"},
      {"a.svg", "image/svg+xml"},
      {"a.json", "application/json"},
      {"archive.tar.gz", "application/gzip"},
      {"a.7z", "application/x-7z-compressed"},
      {"a.docx", "application/vnd.openxmlformats-officedocument.wordprocessingml.document"},
      {"a.xlsx", "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet"},
      {"a.pptx", "application/vnd.openxmlformats-officedocument.presentationml.presentation"},
      {"app.apk", "application/vnd.android.package-archive"},
      {"README", "application/octet-stream"},        // no extension
      {"a.unknownext", "application/octet-stream"},  // not a known one
      {"jpg", "application/octet-stream"},           // the name alone is no extension
      {"a.", "application/octet-stream"},            // an empty extension
      {"a.jpg.exe", "application/octet-stream"},     // only the last extension counts
      {"", "application/octet-stream"},
  };
  for (const auto& c : CASES) EXPECT_EQ(content_type_for(c.name), c.want) << c.name;
}

struct RangeCase {
  std::string_view header;
  std::uint64_t size;
  RangeResult want;
  std::uint64_t first = 0, last = 0;
};

TEST(ParseRange, Table) {
  using R = RangeResult;
  constexpr RangeCase CASES[] = {
      {"bytes=0-0", 10, R::Satisfiable, 0, 0},
      {"bytes=0-9", 10, R::Satisfiable, 0, 9},
      {"bytes=2-5", 10, R::Satisfiable, 2, 5},
      {"bytes=5-", 10, R::Satisfiable, 5, 9},
      {"bytes=9-", 10, R::Satisfiable, 9, 9},
      {"bytes=-5", 10, R::Satisfiable, 5, 9},
      {"bytes=-10", 10, R::Satisfiable, 0, 9},
      {"bytes=-100", 10, R::Satisfiable, 0, 9},   // a suffix longer than the file: all of it
      {"bytes=5-100", 10, R::Satisfiable, 5, 9},  // last past the end is clamped
      {"bytes=0-99999999999999999999999", 10, R::Satisfiable, 0, 9},  // saturates, clamped
      {"BYTES=1-2", 10, R::Satisfiable, 1, 2},                        // the unit in any case
      {" bytes= 1-2 ", 10, R::Satisfiable, 1, 2},                     // spaces around
      {"bytes=0-", 1, R::Satisfiable, 0, 0},
      {"bytes=4294967296-", 8589934592, R::Satisfiable, 4294967296, 8589934591},  // past 4 GiB
      // Unsatisfiable: nothing of the file lies in the range.
      {"bytes=10-", 10, R::Unsatisfiable},
      {"bytes=10-20", 10, R::Unsatisfiable},
      {"bytes=99999999999999999999999-", 10, R::Unsatisfiable},
      {"bytes=-0", 10, R::Unsatisfiable},  // an empty suffix
      {"bytes=0-0", 0, R::Unsatisfiable},  // an empty file has no bytes to send
      {"bytes=0-", 0, R::Unsatisfiable},
      {"bytes=-5", 0, R::Unsatisfiable},
      // None: ignored, the whole file is sent.
      {"", 10, R::None},               // empty
      {"bytes=", 10, R::None},         // no range
      {"bytes=-", 10, R::None},        // neither end
      {"bytes=5-2", 10, R::None},      // last before first: invalid
      {"bytes=0-1,3-4", 10, R::None},  // several ranges
      {"bytes=0-1, 3-4", 10, R::None},
      {"bytes=0-1,", 10, R::None},
      {"items=0-1", 10, R::None},   // an unknown unit
      {"bytes 0-1", 10, R::None},   // no "="
      {"bytes=a-b", 10, R::None},   // not digits
      {"bytes=+1-2", 10, R::None},  // a sign
      {"bytes=1-2-3", 10, R::None},
      {"bytes=--1", 10, R::None},
      {"bytes=1 -2", 10, R::None},  // a space inside
      {"bytes=0x1-2", 10, R::None},
      {"bytes=\xff", 10, R::None},  // garbage
  };
  for (const auto& c : CASES) {
    ByteRange out{777, 777};
    const RangeResult got = parse_range(c.header, c.size, out);
    EXPECT_EQ(got, c.want) << "'" << c.header << "' size " << c.size;
    if (c.want == R::Satisfiable) {
      EXPECT_EQ(out.first, c.first) << c.header;
      EXPECT_EQ(out.last, c.last) << c.header;
      EXPECT_LE(out.first, out.last);
      EXPECT_LT(out.last, c.size);
    } else {
      EXPECT_EQ(out.first, 777u) << "out untouched";
    }
  }
}

}  // namespace
}  // namespace tolvane::test
