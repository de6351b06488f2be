// The page and the list go out gzipped to clients that take it, plain to the others.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "tests/server/http/inflate.h"
#include "tests/support/server_fixture.h"
#include "web/mobile_html.h"

namespace tolvane::test {
namespace {

using GzipTest = ServerTest;

// Fetches the same two targets with and without gzip and compares what arrives. The plain bytes
// are the reference: the compiled-in page for "/", and an earlier plain reply for the list. The
// first test inflates the zipped replies and checks HEAD against GET, and the second checks that
// refusing clients get no content-encoding.
constexpr std::string_view ACCEPTS = "Accept-Encoding: gzip, deflate, br\r\n";

TEST_F(GzipTest, PageAndListInflateToThePlainBytes) {
  // Two hundred similar entries make the list long and repetitive enough to shrink below half its
  // size, as checked further down.
  for (int i = 0; i < 200; ++i) share_file("photo_" + std::to_string(i) + ".jpg", "x");
  const HttpReply plain_list = request(port(), "GET", "/desktop-files");
  ASSERT_EQ(nlohmann::json::parse(plain_list.body).size(), 200u);
  const struct {
    std::string target;
    std::string plain;
  } cases[] = {{"/", std::string(MOBILE_HTML)}, {"/desktop-files", plain_list.body}};
  for (const auto& c : cases) {
    const HttpReply zipped = request(port(), "GET", c.target, ACCEPTS);
    EXPECT_EQ(zipped.status, 200) << c.target;
    EXPECT_EQ(zipped.header("content-encoding"), "gzip") << c.target;
    EXPECT_EQ(zipped.header("vary"), "Accept-Encoding") << c.target;
    EXPECT_EQ(inflate_gzip(zipped.body), c.plain) << c.target;
    EXPECT_LT(zipped.body.size() * 2, c.plain.size()) << c.target;

    // HEAD must announce the length of the zipped body that GET sends, not the plain length.
    const HttpReply head = request(port(), "HEAD", c.target, ACCEPTS);
    EXPECT_EQ(head.header("content-encoding"), "gzip") << c.target;
    EXPECT_EQ(head.header("content-length"), std::to_string(zipped.body.size())) << c.target;
  }
}

TEST_F(GzipTest, ClientsThatDoNotTakeGzipGetPlain) {
  share_file("a.txt", "abc");
  for (std::string_view extra : {"", "Accept-Encoding: identity\r\n",
                                 "Accept-Encoding: gzip;q=0\r\n", "Accept-Encoding: br\r\n"}) {
    const HttpReply page = request(port(), "GET", "/", extra);
    EXPECT_EQ(page.body, MOBILE_HTML) << extra;
    EXPECT_EQ(page.header("content-encoding"), "") << extra;
    // Vary is needed on the plain reply too, or a cache could give one client's form to a client
    // that asked for the other.
    EXPECT_EQ(page.header("vary"), "Accept-Encoding") << extra;
    const HttpReply list = request(port(), "GET", "/desktop-files", extra);
    EXPECT_EQ(list.header("content-encoding"), "") << extra;
    EXPECT_EQ(nlohmann::json::parse(list.body).at(0).at("name"), "a.txt") << extra;
  }
}

}  // namespace
}  // namespace tolvane::test
