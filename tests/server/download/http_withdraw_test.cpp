// Shares the desktop user withdraws: gone from the list, 404 for their downloads, left out of
// the archive, and a download of them in flight cut short.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "tests/support/server_fixture.h"

namespace tolvane::test {
namespace {

class WithdrawTest : public ServerTest {
 protected:
  std::vector<std::string> listed_tokens() {
    std::vector<std::string> out;
    for (const auto& f : nlohmann::json::parse(request(port(), "GET", "/desktop-files").body))
      out.push_back(f["token"]);
    return out;
  }
};

TEST_F(WithdrawTest, AWithdrawnShareIsGoneFromEveryRoute) {
  const std::string keep = share_file("keep.txt", "kept");
  const std::string gone = share_file("gone.txt", "withdrawn");
  EXPECT_EQ(request(port(), "GET", "/download/" + gone).status, 200);
  ASSERT_TRUE(shares_.withdraw(gone));

  EXPECT_EQ(listed_tokens(), std::vector<std::string>{keep});
  EXPECT_EQ(request(port(), "GET", "/download/" + gone).status, 404);
  EXPECT_EQ(request(port(), "HEAD", "/download/" + gone).status, 404);
  // The archive holds only what is still shared: one member, named keep.txt.
  const HttpReply all = request(port(), "GET", "/download-all");
  ASSERT_EQ(all.status, 200);
  EXPECT_NE(all.body.find("keep.txt"), std::string::npos);
  EXPECT_EQ(all.body.find("gone.txt"), std::string::npos);

  shares_.withdraw_all();
  EXPECT_TRUE(listed_tokens().empty());
  EXPECT_EQ(request(port(), "GET", "/download/" + keep).status, 404);
  EXPECT_EQ(request(port(), "GET", "/download-all").status, 404);
}

TEST_F(WithdrawTest, FetchesAreCounted) {
  const std::string a = share_file("a.txt", "a");
  const std::string b = share_file("b.txt", "b");
  request(port(), "GET", "/download/" + a);
  request(port(), "HEAD", "/download/" + a);  // a look, not a fetch
  request(port(), "GET", "/download-all");    // one fetch of each share in it
  EXPECT_EQ(shares_.find(a)->fetches, 2u);
  EXPECT_EQ(shares_.find(b)->fetches, 1u);
}

// The client takes the first MiB, the share is withdrawn, and the rest never comes whole.
TEST_F(WithdrawTest, ADownloadInFlightIsCut) {
  struct Case {
    const char* what;
    std::string target;
  };
  constexpr std::size_t SIZE = 64u << 20;  // several of the download's sending steps
  const std::string token = share_file("film.mp4", pattern_bytes(SIZE, 3));
  share_file("other.txt", "other");
  const Case cases[] = {{"one file", "/download/" + token}, {"the archive", "/download-all"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (!shares_.contains(token)) {
      // Withdrawn by the case before: the same file again, under a token of its own.
      shares_.add("again", shared_path("film.mp4").string(), "film.mp4");
    }
    const std::string withdrawn = shares_.contains(token) ? token : "again";
    TestClient client(port());
    client.send("GET " + c.target + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    auto head = client.read_reply(std::chrono::seconds(10), true);
    ASSERT_TRUE(head);
    ASSERT_EQ(head->status, 200);
    const std::size_t length = std::stoull(head->header("content-length"));
    ASSERT_TRUE(client.read_bytes(1u << 20));
    ASSERT_TRUE(shares_.withdraw(withdrawn));
    EXPECT_FALSE(client.read_bytes(length - (1u << 20), std::chrono::seconds(10)));
  }
  EXPECT_TRUE(wait_idle());
}

}  // namespace
}  // namespace tolvane::test
