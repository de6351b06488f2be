// A private link: only the key made at start lets a request in, by its path (once, setting a
// cookie), the cookie or a Bearer header; everything else gets the refusal page.
#include <gtest/gtest.h>
#include <algorithm>

#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "server/internal/http/private_link.h"
#include "tests/support/server_fixture.h"
#include "tests/support/stderr_capture.h"
#include "web/mobile_html.h"

using namespace std::chrono_literals;
using tolvane::detail::PrivateLink;

namespace tolvane::test {
namespace {

// The test looks for this text inside the body, so the page around it may change, but the sentence
// must be served with these exact bytes, the dash included.
constexpr std::string_view REFUSAL = "This desktop shares privately — scan its QR code again.";

// Only a to z are shifted, by plain arithmetic and without a locale, so the digits of a key stay
// as they are: "ab2" becomes "AB2".
std::string upper(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return text;
}

// The key with its last letter changed to another one of the alphabet.
std::string near_miss(std::string key) {
  // The key must not be empty, since back() needs a last character. A key ending in 'a' gets 'b'
  // and any other gets 'a', so "xy7" becomes "xya": same length, different in the last place
  // alone.
  key.back() = key.back() == 'a' ? 'b' : 'a';
  return key;
}

TEST(PrivateLinkKey, IsFreshBase32OfFullLengthAndMatchesInEitherCaseOnly) {
  // A set drops duplicates, so it holds 50 entries after 50 inserts only if no two keys were
  // equal.
  std::set<std::string> keys;
  for (int i = 0; i < 50; ++i) {
    const PrivateLink link(true);
    ASSERT_EQ(link.key().size(), PrivateLink::KEY_LENGTH);
    // npos means that no character falls outside these 32, so a key has no upper case and none of
    // the digits 0, 1, 8 and 9.
    EXPECT_EQ(link.key().find_first_not_of("abcdefghijklmnopqrstuvwxyz234567"), std::string::npos);
    EXPECT_EQ(link.path(), "/k/" + link.key());
    keys.insert(link.key());
  }
  EXPECT_EQ(keys.size(), 50u);

  const PrivateLink link(true);
  const std::string& key = link.key();
  EXPECT_TRUE(link.matches(key));
  EXPECT_TRUE(link.matches(upper(key)));
  // The replacement depends on the first letter: a key that begins with 'x' gets 'y', so this
  // string differs from the key whatever was drawn.
  const std::string other_first = (key.front() == 'x' ? "y" : "x") + key.substr(1);
  // The wrong keys differ at the last place, at the first, by one character too few or too many,
  // or in every place at the right length. A comparison that stopped early or looked at the length
  // alone would let one of them through.
  for (const std::string& wrong : {std::string(), near_miss(key), key.substr(1), key + "a",
                                   other_first, std::string(key.size(), '\0')})
    EXPECT_FALSE(link.matches(wrong)) << wrong;

  const PrivateLink off(false);
  EXPECT_FALSE(off.on());
  EXPECT_TRUE(off.path().empty());
  // With no key made, an empty credential must not count as equal to the empty key; otherwise the
  // comparison would succeed for a caller that brought nothing.
  EXPECT_FALSE(off.matches(""));
  EXPECT_EQ(off.loggable_target("/k/abc"), "/k/abc");
}

TEST(PrivateLinkKey, TheLoggedTargetNeverHoldsAKey) {
  const PrivateLink link(true);
  const std::string& key = link.key();
  // On the key path everything after the prefix is replaced, not just the part that matches: a
  // query or a further segment goes too, and "/K/" keeps its case. The cases below with "?x=1",
  // "?again=" and "/more" each end in the bare "<key>".
  EXPECT_EQ(link.loggable_target("/k/" + key), "/k/<key>");
  EXPECT_EQ(link.loggable_target("/K/" + upper(key) + "?x=1"), "/K/<key>");
  EXPECT_EQ(link.loggable_target("/k/?again=" + key), "/k/<key>");
  // In the absolute form the scheme and authority stay readable, and the replacement starts after
  // the key path's prefix.
  EXPECT_EQ(link.loggable_target("http://10.0.0.2:5050/k/" + key), "http://10.0.0.2:5050/k/<key>");
  EXPECT_EQ(link.loggable_target("/k/" + key + "/more"), "/k/<key>");
  EXPECT_EQ(link.loggable_target("/desktop-files?a=b"), "/desktop-files?a=b");
  // Elsewhere only the key itself is cut out, at each place it occurs and in either case, so the
  // rest of the query remains useful in the log.
  EXPECT_EQ(link.loggable_target("/desktop-files?k=" + upper(key) + "&" + key),
            "/desktop-files?k=<key>&<key>");
}

class PrivateLinkTest : public ServerTest {
 protected:
  void configure(ServerSettings& settings) override {
    settings.private_link = true;
    // The lock is needed because the test reads the lines while server code may still add some.
    // emplace_back copies the characters, so a stored line does not depend on the view after the
    // call.
    settings.failure_sink = [this](std::string_view line) {
      std::lock_guard lock(mutex_);
      lines_.emplace_back(line);
    };
  }
  // The base set-up has to run first, as server_ is used right after it. A failed ASSERT in here
  // keeps the test body from running with an empty key_.
  void SetUp() override {
    ServerTest::SetUp();
    const std::string path = server_->link_path();
    ASSERT_EQ(path.substr(0, 3), "/k/");
    key_ = path.substr(3);
  }
  // Waiting comes before the lock: a line is written after its answer has gone out, so reading at
  // once could miss the last one. The result is a copy, which the caller may use without the
  // mutex.
  std::vector<std::string> lines() {
    EXPECT_TRUE(wait_idle());
    std::lock_guard lock(mutex_);
    return lines_;
  }

  // The bare key, without "/k/", as the server made it for this test.
  std::string key_;
  std::mutex mutex_;
  std::vector<std::string> lines_;  // guarded by mutex_
};

// When upload is set, call() sends a fixed POST /upload with a form and does not read method or
// target; the two then serve only for trace messages.
struct Call {
  std::string method;
  std::string target;
  bool upload = false;
};

// The token must belong to a shared file if the download is to succeed with a key. The last two
// entries have no handler at all, so a 403 for them shows that the key is asked before the route
// is looked up.
std::vector<Call> every_route(const std::string& token) {
  return {{"GET", "/"},
          {"HEAD", "/"},
          {"GET", "/desktop-files"},
          {"GET", "/download/" + token},
          {"GET", "/favicon.ico"},
          {"POST", "/upload", true},
          {"GET", "/no-such-route"},
          {"DELETE", "/desktop-files"}};
}

// The headers must be empty or whole lines that end in CRLF, because the Content-Type line is
// appended straight after them.
HttpReply call(std::uint16_t port, const Call& c, const std::string& headers) {
  if (!c.upload) return request(port, c.method, c.target, headers);
  return request(
      port, "POST", "/upload",
      headers + "Content-Type: multipart/form-data; boundary=" + std::string(BOUNDARY) + "\r\n",
      form_body({{"file", "in.txt", "should not land"}}));
}

TEST_F(PrivateLinkTest, EveryRouteRefusesARequestWithoutTheRightKey) {
  const std::string token = share_file("shared.txt", "the shared bytes");
  // Each set is wrong in one respect: nothing sent, a wrong value, the right key under another
  // cookie name or another scheme, or a scheme with no value.
  const std::vector<std::string> credentials = {
      "",
      "Cookie: tolvane_key=" + near_miss(key_) + "\r\n",
      "Cookie: other=" + key_ + "\r\n",  // the key under another name
      "Authorization: Bearer " + near_miss(key_) + "\r\n",
      "Authorization: Basic " + key_ + "\r\n",
      "Authorization: Bearer\r\n",
  };
  for (const Call& c : every_route(token)) {
    for (const std::string& headers : credentials) {
      SCOPED_TRACE(c.method + " " + c.target + " with " + headers);
      const HttpReply reply = call(port(), c, headers);
      EXPECT_EQ(reply.status, 403);
      EXPECT_EQ(reply.header("cache-control"), "no-store");
      EXPECT_EQ(reply.header("set-cookie"), "");
      EXPECT_EQ(reply.header("content-type"), "text/html; charset=utf-8");
      EXPECT_EQ(reply.header("x-tolvane-refusal"), "private-link");  // how the page knows it
      // An answer to HEAD carries no body, so the page text can be looked for only with the other
      // methods.
      if (c.method != "HEAD") {
        EXPECT_NE(reply.body.find(REFUSAL), std::string::npos);
      }
    }
  }
  // A key path with a wrong key, or none, is refused too.
  for (const std::string& target : std::vector<std::string>{
           "/k/" + near_miss(key_), "/k/", "/k/" + key_ + "x", "/K/" + key_.substr(0, 25)})
    EXPECT_EQ(request(port(), "GET", target).status, 403) << target;
  // Each of the six credential sets also sent a complete upload, so one that slipped through would
  // leave a file or an event here.
  EXPECT_EQ(received_names(), std::vector<std::string>{});
  EXPECT_TRUE(take_events().empty());
}

TEST_F(PrivateLinkTest, TheCookieOrABearerHeaderLetsEveryRouteIn) {
  const std::string token = share_file("shared.txt", "the shared bytes");
  // The accepted forms include the key between other cookies, a wrong cookie followed by the right
  // one in a second header, and a lower-case scheme with two spaces and an upper-case key.
  for (const std::string& headers :
       {"Cookie: theme=dark; tolvane_key=" + key_ + "; lang=en\r\n",
        "Cookie: tolvane_key=" + near_miss(key_) + "\r\nCookie: tolvane_key=" + key_ + "\r\n",
        "Authorization: Bearer " + key_ + "\r\n",
        "Authorization: bearer  " + upper(key_) + "\r\n"}) {
    SCOPED_TRACE(headers);
    const HttpReply page = request(port(), "GET", "/", headers);
    EXPECT_EQ(page.status, 200);
    EXPECT_EQ(page.body, MOBILE_HTML);
    const HttpReply list = request(port(), "GET", "/desktop-files", headers);
    EXPECT_EQ(list.status, 200);
    EXPECT_NE(list.body.find(token), std::string::npos);
    const HttpReply file = request(port(), "GET", "/download/" + token, headers);
    EXPECT_EQ(file.status, 200);
    EXPECT_EQ(file.body, "the shared bytes");
    // A 404 instead of a 403 shows that the request got past the key and reached routing.
    EXPECT_EQ(request(port(), "GET", "/no-such-route", headers).status, 404);
    EXPECT_EQ(call(port(), {"POST", "/upload", true}, headers).status, 200);
  }
  // The four header sets upload the same file name, and each upload must be kept as a file of its
  // own.
  EXPECT_EQ(received_names().size(), 4u);
}

TEST_F(PrivateLinkTest, TheKeyPathSetsASessionCookieAndSendsThePhoneToThePage) {
  const std::string absolute = "http://127.0.0.1:" + std::to_string(port());
  for (const std::string& target :
       {"/k/" + key_, "/K/" + upper(key_), "/k/" + key_ + "?from=qr", absolute + "/k/" + key_}) {
    SCOPED_TRACE(target);
    for (const char* method : {"GET", "HEAD"}) {
      const HttpReply reply = request(port(), method, target);
      // A 303 makes the browser fetch the new location with GET.
      EXPECT_EQ(reply.status, 303);
      EXPECT_EQ(reply.header("location"), "/");
      // The whole value is compared: without Expires or Max-Age the cookie ends with the browser
      // session, and the key is in lower case even when the path had it in upper case.
      EXPECT_EQ(reply.header("set-cookie"),
                "tolvane_key=" + key_ + "; Path=/; HttpOnly; SameSite=Strict");
      EXPECT_EQ(reply.header("cache-control"), "no-store");
    }
  }
  // What the browser sends back from that cookie opens the page.
  const HttpReply entered = request(port(), "GET", "/k/" + key_);
  // A browser returns only the name and value, so the text is cut at the first semicolon and the
  // attributes are left out.
  const std::string cookie = entered.header("set-cookie");
  const HttpReply page =
      request(port(), "GET", "/", "Cookie: " + cookie.substr(0, cookie.find(';')) + "\r\n");
  EXPECT_EQ(page.status, 200);
  EXPECT_EQ(page.body, MOBILE_HTML);
  EXPECT_TRUE(lines().empty());  // a redirect is no failure
}

TEST_F(PrivateLinkTest, FailureLinesWriteTheTargetWithoutTheKey) {
  // Refused before the private link is asked (a Host that is not this server's), and refused
  // by it: both lines hold the key path, neither the key.
  EXPECT_EQ(request(port(), "GET", "/k/" + key_, "Host: elsewhere.example\r\n").status, 400);
  // This wrong key shares all but its last character with the real one, so writing it out would
  // give nearly the whole key away.
  EXPECT_EQ(request(port(), "GET", "/K/" + upper(near_miss(key_))).status, 403);
  EXPECT_EQ(request(port(), "GET", "/", "Authorization: Bearer " + near_miss(key_) + "\r\n").status,
            403);
  const std::vector<std::string> got = lines();
  // With exactly three lines, and each expected one found once below, there is no room for an
  // unexpected extra line.
  ASSERT_EQ(got.size(), 3u);
  // A line is written once its answer is out, so two connections' lines may come in either
  // order: each expected line must be there once.
  for (const char* wanted :
       {"\"GET /k/<key> HTTP/1.1\" 400", "\"GET /K/<key> HTTP/1.1\" 403 Forbidden",
        "\"GET / HTTP/1.1\" 403 Forbidden"}) {
    const auto holds = [&](const std::string& line) {
      return line.find(wanted) != std::string::npos;
    };
    EXPECT_EQ(std::count_if(got.begin(), got.end(), holds), 1) << wanted;
  }
  for (const std::string& line : got) {
    EXPECT_EQ(line.find(key_), std::string::npos) << line;
    EXPECT_EQ(line.find(upper(key_)), std::string::npos) << line;
    // The near miss sent as a Bearer value would pass the two checks above, since it is not the
    // full key; its first 20 characters are the same and would be caught here.
    EXPECT_EQ(line.find(key_.substr(0, 20)), std::string::npos) << line;
  }
}

// The failure lines on standard error, where the program writes them, hold no key whatever
// the requests carried.
class PrivateLinkStderrTest : public ServerTest {
 protected:
  // Unlike PrivateLinkTest, this sets no failure_sink, so the lines take their default way.
  void configure(ServerSettings& settings) override { settings.private_link = true; }
};

TEST_F(PrivateLinkStderrTest, StandardErrorNeverHoldsTheKey) {
  const std::string key = server_->link_path().substr(3);
  ASSERT_EQ(key.size(), PrivateLink::KEY_LENGTH);
  // The requests and the final wait_idle() all run inside the capture; a line written after the
  // capture had ended would be missed. An ASSERT in the lambda leaves only the lambda, and the
  // checks below still run.
  const std::string text = standard_error_of([&] {
    EXPECT_EQ(request(port(), "GET", "/k/" + key).status, 303);
    EXPECT_EQ(request(port(), "GET", "/k/" + key, "Host: elsewhere.example\r\n").status, 400);
    EXPECT_EQ(request(port(), "GET", "/K/" + upper(key) + "?again").status, 303);
    EXPECT_EQ(request(port(), "GET", "/k/" + near_miss(key)).status, 403);
    EXPECT_EQ(request(port(), "GET", "/nope?k=" + upper(key)).status, 403);
    EXPECT_EQ(request(port(), "GET", "/nope", "Cookie: tolvane_key=" + key + "\r\n").status, 404);
    const std::string wrong_bearer = "Authorization: Bearer " + near_miss(key) + "\r\n";
    EXPECT_EQ(request(port(), "GET", "/", wrong_bearer).status, 403);
    TestClient cut(port());  // a key path whose header never ends
    // The blank line that ends a header is left out, so the server holds a partial request with
    // the key in it when the connection closes.
    ASSERT_TRUE(cut.send("GET /k/" + key + " HTTP/1.1\r\nHost: 127.0.0.1\r\n"));
    cut.close();
    EXPECT_TRUE(wait_idle());
  });
  // Finding these two lines shows that the capture worked; otherwise the searches below would
  // succeed on empty text.
  EXPECT_NE(text.find("\"GET /k/<key> HTTP/1.1\" 400"), std::string::npos) << text;
  EXPECT_NE(text.find("\"GET / HTTP/1.1\" 403"), std::string::npos) << text;
  // Parts are searched for, not the whole key, so that a shortened key or the near miss, which has
  // the same first 16 characters, is noticed too.
  for (const std::string& part : {key.substr(0, 16), upper(key).substr(0, 16), key.substr(10)})
    EXPECT_EQ(text.find(part), std::string::npos) << text;
}

// Without the private link the key path is only a path no route has, and nothing is asked.
class OpenLinkTest : public ServerTest {};

TEST_F(OpenLinkTest, NoKeyIsMadeOrAsked) {
  EXPECT_EQ(server_->link_path(), "");
  const HttpReply page = request(port(), "GET", "/");
  EXPECT_EQ(page.status, 200);
  EXPECT_EQ(page.header("set-cookie"), "");
  // The path has the shape of a key path, yet it gets the ordinary 404, neither a refusal nor a
  // redirect with a cookie.
  EXPECT_EQ(request(port(), "GET", "/k/abcdefghijklmnopqrstuvwxyz").status, 404);
}

}  // namespace
}  // namespace tolvane::test
