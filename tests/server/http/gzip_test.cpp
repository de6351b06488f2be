// gzip of the page and the list: what inflates back, and which clients take it.
#include "server/internal/http/gzip.h"

#include <gtest/gtest.h>

#include "tests/server/http/inflate.h"
#include "tests/support/http_client.h"

namespace tolvane::test {
namespace {

using detail::accepts_gzip;
using detail::gzip;
using detail::GZIP_FAST;
using detail::gzip_in_parts;

TEST(Gzip, InflatesToTheSameBytesAtEveryLevel) {
  const std::string inputs[] = {"", "x", std::string(100000, 'a'), pattern_bytes(300000, 7)};
  for (const std::string& input : inputs)
    for (int level : {detail::GZIP_FAST, detail::GZIP_BEST})
      EXPECT_EQ(inflate_gzip(gzip(input, level)), input) << input.size() << " bytes, " << level;
}

TEST(Gzip, MadeInPartsInflatesToTheSameBytesAndCompressesAsWell) {
  std::string text;
  for (int i = 0; text.size() < 900'000; ++i)
    text += "{\"name\":\"IMG_" + std::to_string(i) + ".jpg\",\"size\":\"" +
            std::to_string(i % 977) + " KB\"},";
  std::string noise(300'001, '\0');  // not a multiple of any part count
  for (std::size_t i = 0; i < noise.size(); ++i)
    noise[i] = static_cast<char>((i * 2654435761u) >> 13);
  for (const std::string& data : {text, noise, std::string("short")}) {
    for (std::size_t parts : {1u, 2u, 3u, 4u, 64u}) {
      const std::string zipped = gzip_in_parts(data, GZIP_FAST, parts);
      EXPECT_EQ(inflate_gzip(zipped), data) << data.size() << " bytes in " << parts;
      // Each slice sees the 32 KiB before it, so a part costs little more than its own block
      // header against one piece.
      EXPECT_LE(zipped.size(), gzip(data, GZIP_FAST).size() * 102 / 100 + 1024 * parts) << parts;
    }
  }
}

TEST(AcceptsGzip, Table) {
  struct Case {
    std::string_view header;
    bool want;
  };
  const Case cases[] = {
      {"", false},
      {"gzip", true},
      {"gzip, deflate, br", true},  // what browsers send
      {"GZip", true},
      {"x-gzip", true},
      {"deflate, br", false},
      {"identity", false},
      {"*", true},
      {"gzip;q=0", false},
      {"gzip; q=0.000", false},
      {"gzip;q=0.001", true},
      {"gzip;q=1", true},
      {"gzip;q=1.000", true},
      {" gzip ; q=0.5 , br", true},
      {"*;q=0", false},
      {"*, gzip;q=0", false},  // named refusal beats the wildcard
      {"gzip;q=0, *", false},
      {"br;q=1, *;q=0.1", true},
      {"gzip;q=2", false},  // malformed weights never turn it on
      {"gzip;q=abc", false},
      {"gzip;q=", false},
      {"gzip;level=1", true},  // other parameters are ignored
      {"gzipx", false},
      {",,gzip,,", true},
  };
  for (const auto& c : cases) EXPECT_EQ(accepts_gzip(c.header), c.want) << "'" << c.header << "'";
}

}  // namespace
}  // namespace tolvane::test
