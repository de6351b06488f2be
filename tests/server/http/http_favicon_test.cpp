// "/favicon.ico" answers the program's icon, so a phone's tab and bookmark show it.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/server_fixture.h"

namespace tolvane::test {
namespace {

class FaviconTest : public ServerTest {
 protected:
  void configure(ServerSettings& s) override { s.icon_path = root_ / "tolvane_icon.png"; }
};

TEST_F(FaviconTest, IsTheIconFileAsPng) {
  const std::string png = "\x89PNG\r\n\x1a\n" + pattern_bytes(3000, 1);
  write_file(root_ / "tolvane_icon.png", png);
  HttpReply reply = request(port(), "GET", "/favicon.ico");
  EXPECT_EQ(reply.status, 200);
  EXPECT_EQ(reply.header("content-type"), "image/png");
  EXPECT_TRUE(reply.body == png);
  EXPECT_EQ(request(port(), "POST", "/favicon.ico").status, 405);
  EXPECT_TRUE(take_events().empty());
}

TEST_F(FaviconTest, WithoutAnIconFileIs404) {
  EXPECT_EQ(request(port(), "GET", "/favicon.ico").status, 404);
  std::filesystem::create_directory(root_ / "tolvane_icon.png");  // not a file either
  EXPECT_EQ(request(port(), "GET", "/favicon.ico").status, 404);
}

}  // namespace
}  // namespace tolvane::test
