// The delimiter search finds what std::search finds, in every way it can run, wherever the
// needle sits against the vector widths and the haystack's ends.
#include "server/internal/upload/delimiter_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

namespace tolvane::test {
namespace {

using detail::DelimiterSearch;
using Method = DelimiterSearch::Method;

std::size_t reference(std::string_view hay, std::string_view needle) {
  const auto it = std::search(hay.begin(), hay.end(), needle.begin(), needle.end());
  return it == hay.end() ? std::string_view::npos : static_cast<std::size_t>(it - hay.begin());
}

TEST(DelimiterSearch, FindsWhatStdSearchFindsInEveryWay) {
  const std::string needles[] = {"\r\n--" + std::string("----WebKitFormBoundary7MA4YWxkTrZu0gW"),
                                 "\r\n--x", "ab",
                                 // First byte again inside: these go to memmem.
                                 "\r\n--a\rb", "aa", "x"};
  std::mt19937 rng(5);
  for (const std::string& needle : needles) {
    for (Method way : {Method::Fastest, Method::Avx2, Method::Sse2, Method::Memmem}) {
      const DelimiterSearch search(needle, way);
      for (std::size_t size = 0; size < 140; ++size) {
        // Filler of the needle's own bytes (CRs, dashes...), so near-matches are everywhere.
        std::string hay(size, '\0');
        for (char& c : hay) c = needle[rng() % needle.size()];
        for (std::size_t at = 0; at + needle.size() <= size; at += 1 + rng() % 5) {
          std::string with = hay;
          with.replace(at, needle.size(), needle);
          ASSERT_EQ(search.find(with), reference(with, needle))
              << "needle " << needle.size() << " size " << size << " at " << at;
        }
        ASSERT_EQ(search.find(hay), reference(hay, needle)) << "size " << size;
      }
    }
  }
}

TEST(DelimiterSearch, FilterOnlyWhereTheFirstByteIsUniqueAndHostileBodiesFindNothing) {
  EXPECT_NE(DelimiterSearch("\r\n--b").method(), Method::Memmem);
  EXPECT_EQ(DelimiterSearch("\r\n--b", Method::Sse2).method(), Method::Sse2);
  EXPECT_EQ(DelimiterSearch("\r\n--b\r").method(), Method::Memmem);
  EXPECT_EQ(DelimiterSearch("x").method(), Method::Memmem);

  const std::string delimiter = "\r\n--boundary";
  std::string near;  // every position but the ends passes the first and last byte filter
  while (near.size() < 100000) near += "\r\n--boundarY\r\n--boundar";
  const std::string hostile[] = {std::string(100000, '\r'), near,
                                 std::string(100000, '-') + "\r\n--boundar"};
  for (Method way : {Method::Fastest, Method::Sse2, Method::Memmem})
    for (const std::string& body : hostile)
      EXPECT_EQ(DelimiterSearch(delimiter, way).find(body), std::string_view::npos);
}

}  // namespace
}  // namespace tolvane::test
