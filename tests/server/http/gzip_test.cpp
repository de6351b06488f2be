// gzip of the page and the list: what inflates back, and which clients take it.
#include "server/internal/http/gzip.h"

#include <gtest/gtest.h>

#include "tests/server/http/inflate.h"
#include "tests/support/http_client.h"

namespace tolvane::test {
namespace {

using detail::accepts_gzip;
using detail::gzip;

TEST(Gzip, InflatesToTheSameBytesAtEveryLevel) {
  const std::string inputs[] = {"", "x", std::string(100000, 'a'), pattern_bytes(300000, 7)};
  for (const std::string& input : inputs)
    for (int level : {detail::GZIP_FAST, detail::GZIP_BEST})
      EXPECT_EQ(inflate_gzip(gzip(input, level)), input) << input.size() << " bytes, " << level;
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
