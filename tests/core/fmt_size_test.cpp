#include "core/fmt_size.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdint>
#include <string_view>

namespace tolvane::test {
namespace {

struct Case {
  std::uint64_t bytes;
  std::string_view want;
};

constexpr std::uint64_t KB = 1024, MB = KB * KB, GB = MB * KB;

constexpr Case CASES[] = {
    {0, "0 B"},
    {1023, "1023 B"},
    {1024, "1.0 KB"},
    {1536, "1.5 KB"},
    {1280, "1.2 KB"},  // exactly 1.25 KB: tie goes to the even digit
    {1792, "1.8 KB"},  // exactly 1.75 KB
    {MB - 52, "1023.9 KB"},
    {MB - 51, "1024.0 KB"},  // unit chosen before rounding: the last 51 counts below 1 MB
    {MB - 1, "1024.0 KB"},
    {MB, "1.0 MB"},
    {MB + MB / 4, "1.2 MB"},  // exactly 1.25 MB
    {GB - 1, "1024.0 MB"},
    {GB, "1.00 GB"},
    {GB + GB / 8, "1.12 GB"},  // exactly 1.125 GB
    {2 * GB, "2.00 GB"},
    {1024 * GB, "1024.00 GB"},  // no unit above GB
    {UINT64_MAX, "17179869184.00 GB"},
};

TEST(FmtSize, Table) {
  for (const auto& c : CASES) EXPECT_EQ(fmt_size(c.bytes), c.want) << c.bytes;
}

// The window runs under the user's locale; a comma locale must not leak into the text.
TEST(FmtSize, IgnoresProcessLocale) {
  ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr) << "install locales-all";
  EXPECT_EQ(fmt_size(1536), "1.5 KB");
  EXPECT_EQ(fmt_size(GB + GB / 8), "1.12 GB");
  std::setlocale(LC_ALL, "C");
}

}  // namespace
}  // namespace tolvane::test
