// Texts both ways: POST /text from a phone to the window's queue, GET /desktop-texts of what
// the desktop shares.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "core/constants.h"
#include "server/internal/http/text_routes.h"
#include "tests/support/server_fixture.h"

namespace tolvane::test {
namespace {

// Every request of these tests passes the private link with the key, unless a case leaves
// it out.
class TextRouteTest : public ServerTest {
 protected:
  void configure(ServerSettings& settings) override { settings.private_link = true; }
  // This is a whole header line with its CRLF, so it can be joined with others. substr(3) drops
  // "/k/" from the link path and leaves the key.
  std::string key_header() const {
    return "Authorization: Bearer " + server_->link_path().substr(3) + "\r\n";
  }
  // Taking empties the queue, so each call returns just the texts that came since the one before.
  std::vector<std::string> taken_texts() { return events_.texts().take().texts; }
};

TEST_F(TextRouteTest, PostTextAnswersAndQueuesOnlyAcceptedTexts) {
  const std::string own = "Origin: http://127.0.0.1\r\n";  // the Host that request() sends
  const std::string plain = "Content-Type: text/plain;charset=UTF-8\r\n";
  const std::string full(MAX_TEXT_BYTES, 'a');
  struct Case {
    std::string what;
    std::string headers;  // besides the key, unless `keyless`
    std::string body;
    int status;
    bool keyless = false;
  };
  // A text counts in bytes and must be valid UTF-8. "\xC0\xAF" is a two-byte spelling of "/",
  // "\xED\xA0\x80" would be U+D800, and "\xE2\x86" lacks the third byte of the arrow in the second
  // case; each gives 400. Size gives 413, the type 415, and a foreign origin or a missing key 403.
  const Case cases[] = {
      {"a link, as the page sends it", plain + own, "https://example.org/a?b=1", 200},
      {"lines and other scripts", plain, "Zeile 1\n\xE2\x86\x92 \xF0\x9F\x93\xA1\nok", 200},
      {"no Content-Type at all", "", "x", 200},
      {"exactly the limit", plain, full, 200},
      {"charset quoted, any case", "Content-Type: Text/Plain; charset=\"utf-8\"\r\n", "q", 200},
      {"empty", plain, "", 400},
      {"one byte past the limit", plain, full + "a", 413},
      {"a stray continuation byte", plain, "ab\x80", 400},
      {"an overlong slash", plain, "\xC0\xAF", 400},
      {"a UTF-16 surrogate", plain, "\xED\xA0\x80", 400},
      {"cut short at the end", plain, "ok\xE2\x86", 400},
      {"another charset", "Content-Type: text/plain; charset=iso-8859-1\r\n", "caf\xE9", 415},
      {"a form, as another site's page posts one",
       "Content-Type: application/x-www-form-urlencoded\r\n", "a=b", 415},
      {"posted by another site", plain + "Origin: http://evil.example\r\n", "x", 403},
      {"referred by another site", plain + "Referer: http://evil.example/a\r\n", "x", 403},
      {"without the private link's key", plain, "x", 403, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HttpReply reply =
        request(port(), "POST", "/text", (c.keyless ? "" : key_header()) + c.headers, c.body);
    EXPECT_EQ(reply.status, c.status);
    // The queue is emptied in every round, also after a refusal, so a text queued by mistake fails
    // its own case and not the next one.
    const auto texts = taken_texts();
    if (c.status == 200) {
      EXPECT_EQ(reply.body, "ok");
      // The queued text equals the body byte for byte: line ends and characters beyond ASCII are
      // not changed on the way.
      EXPECT_EQ(texts, std::vector<std::string>{c.body});
    } else {
      EXPECT_TRUE(texts.empty());
    }
  }
  EXPECT_TRUE(take_events().empty());  // a text is no file transfer
}

TEST_F(TextRouteTest, ChunkedTextIsJoinedAndCutOffPastTheLimit) {
  // The lambda returns the status, or 0 if no reply came, which matches neither expected value and
  // so fails the test.
  const auto chunked = [&](const std::string& text) {
    std::string raw = "POST /text HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n" +
                      key_header() + "Transfer-Encoding: chunked\r\n\r\n";
    // Pieces hold up to 1000 bytes and each is preceded by its size in hex. The first text has
    // 5003 bytes: five pieces marked "3e8" and a last one marked "3".
    for (std::size_t at = 0; at < text.size(); at += 1000) {
      const std::string piece = text.substr(at, 1000);
      char size[16];
      std::snprintf(size, sizeof size, "%zx\r\n", piece.size());
      raw += size + piece + "\r\n";
    }
    // A chunk of size zero ends the body; without it the server would go on waiting for more.
    raw += "0\r\n\r\n";
    TestClient client(port());
    client.send(raw);
    auto reply = client.read_reply();
    return reply ? reply->status : 0;
  };
  const std::string text = std::string(5000, 'z') + "\xE2\x9C\x93";
  EXPECT_EQ(chunked(text), 200);
  EXPECT_EQ(taken_texts(), std::vector<std::string>{text});
  // A chunked request announces no total length, so the limit can be noticed only by counting
  // while the pieces are joined. One byte too many must refuse the whole text, and nothing of it
  // is queued.
  EXPECT_EQ(chunked(std::string(MAX_TEXT_BYTES + 1, 'y')), 413);
  EXPECT_TRUE(taken_texts().empty());
}

TEST_F(TextRouteTest, DesktopTextsListsSharedTextsNewestFirstAsJson) {
  auto empty = request(port(), "GET", "/desktop-texts", key_header());
  EXPECT_EQ(empty.status, 200);
  EXPECT_EQ(empty.header("content-type"), "application/json");
  EXPECT_EQ(nlohmann::json::parse(empty.body), nlohmann::json::array());

  SharedTexts& texts = shares_.texts();
  // The text mixes markup, quotes, a line end and a tab, which JSON has to escape and parsing has
  // to give back unchanged.
  const std::string first = *texts.add("<b>bold</b> & \"quoted\"\n\tline").id;
  const std::string second = *texts.add("https://example.org/\xE2\x86\x92").id;
  EXPECT_NE(first, second);
  auto list = nlohmann::json::parse(request(port(), "GET", "/desktop-texts", key_header()).body);
  ASSERT_EQ(list.size(), 2u);
  // The second text was added last and comes first, the reverse of the order kept by the list of
  // files.
  EXPECT_EQ(list[0]["id"], second);
  EXPECT_EQ(list[0]["text"], "https://example.org/\xE2\x86\x92");
  EXPECT_EQ(list[1]["text"], "<b>bold</b> & \"quoted\"\n\tline");  // the bytes, never markup
  for (const auto& item : list) {
    // The three fields are id, text and shared.
    EXPECT_EQ(item.size(), 3u);
    EXPECT_TRUE(item["shared"].get<std::string>().ends_with("Z"));
    // Twenty characters ending in "Z" leave room for whole seconds in UTC and no fraction.
    EXPECT_EQ(item["shared"].get<std::string>().size(), 20u);  // 2027-01-01T09:30:00Z
  }

  // Withdrawn ones go from the list; the files' list never shows a text.
  EXPECT_TRUE(texts.remove(second));
  list = nlohmann::json::parse(request(port(), "GET", "/desktop-texts", key_header()).body);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0]["id"], first);
  EXPECT_EQ(nlohmann::json::parse(request(port(), "GET", "/desktop-files", key_header()).body),
            nlohmann::json::array());
  texts.clear();
  // The raw body is compared here, so a cleared list is exactly "[]".
  EXPECT_EQ(request(port(), "GET", "/desktop-texts", key_header()).body, "[]");

  EXPECT_EQ(request(port(), "GET", "/desktop-texts").status, 403);  // the private link holds
  // With the key given, a wrong method gets 405 and the list of allowed ones; the refusal above
  // came only from the missing key.
  auto wrong = request(port(), "POST", "/desktop-texts", key_header());
  EXPECT_EQ(wrong.status, 405);
  EXPECT_EQ(wrong.header("allow"), "GET, HEAD");
  wrong = request(port(), "GET", "/text", key_header());
  EXPECT_EQ(wrong.status, 405);
  EXPECT_EQ(wrong.header("allow"), "POST");
}

TEST(PlainTextType, AcceptsOnlyUtf8PlainText) {
  struct Case {
    std::string_view type;
    bool accepted;
  };
  // Case and blanks around the parts do not matter, "utf8" is taken as well as "utf-8", and other
  // parameters such as format are passed over. "text/plainer" makes sure that the whole type is
  // compared and not just its beginning.
  const Case cases[] = {
      {"", true},
      {"text/plain", true},
      {"text/plain;charset=UTF-8", true},
      {" TEXT/PLAIN ; Charset = utf8 ", true},
      {"text/plain; format=flowed; charset=\"UTF-8\"", true},
      {"text/plain; charset=utf-16", false},  // the bytes would be read wrongly
      {"text/plainer", false},
      {"text/html", false},
      {"multipart/form-data; boundary=x", false},
      {";", false},  // a parameter with no type
  };
  for (const Case& c : cases)
    EXPECT_EQ(detail::is_utf8_plain_text(c.type), c.accepted) << "'" << c.type << "'";
}

}  // namespace
}  // namespace tolvane::test
