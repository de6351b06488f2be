// The routes other than the upload, over real connections to the real server.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/server_fixture.h"
#include "web/mobile_html.h"

namespace tolvane::test {
namespace {

using RoutesTest = ServerTest;

TEST_F(RoutesTest, IndexServesThePhonePageUnchanged) {
  // The query takes no part in choosing the route, so a link with "?from=qr" opens the same page.
  for (std::string target : {"/", "/?from=qr"}) {
    HttpReply reply = request(port(), "GET", target);
    EXPECT_EQ(reply.status, 200) << target;
    EXPECT_EQ(reply.header("content-type"), "text/html; charset=utf-8");
    EXPECT_EQ(reply.body, MOBILE_HTML) << target;
    // No other site may frame it.
    EXPECT_EQ(reply.header("content-security-policy"), "frame-ancestors 'none'");
    EXPECT_EQ(reply.header("x-frame-options"), "DENY");
  }
  EXPECT_TRUE(take_events().empty());
}

TEST_F(RoutesTest, EveryAnswerForbidsSniffing) {
  // The content is a script on purpose: a browser that guessed the type from the bytes could run
  // it as a page of this server.
  std::string token = share_file("page.html", "<script>alert(1)</script>");
  for (const std::string& target :
       std::vector<std::string>{"/", "/desktop-files", "/download/" + token, "/nothing"}) {
    HttpReply reply = request(port(), "GET", target);
    EXPECT_EQ(reply.header("x-content-type-options"), "nosniff") << target;
  }
  // The request has no form, and its status does not matter here; even an upload that fails must
  // carry the header.
  EXPECT_EQ(request(port(), "POST", "/upload").header("x-content-type-options"), "nosniff");
  // A header that cannot be parsed, and a request past the cap, too.
  TestClient bad(port());
  // The Host line lacks its colon, so the header cannot be parsed. It goes out as raw bytes
  // because the test needs a malformed request.
  ASSERT_TRUE(bad.send("GET / HTTP/1.1\r\nHost 127.0.0.1\r\n\r\n"));
  auto reply = bad.read_reply();
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->status, 400);
  EXPECT_EQ(reply->header("x-content-type-options"), "nosniff");
  // Only the page says how it may be framed; a file is never a page of this site.
  EXPECT_EQ(request(port(), "GET", "/download/" + token).header("x-frame-options"), "");
}

TEST_F(RoutesTest, AbsoluteFormTargetsAreRoutedByTheirPath) {
  const std::string own = "http://127.0.0.1:" + std::to_string(port());
  struct Case {
    std::string target;
    int status;
  };
  // The refusals differ in kind: a well-formed target that names a foreign host gets 403, while
  // user information, another scheme or an empty authority gets 400. The scheme is matched in any
  // case, and "localhost" is accepted without the port.
  const Case cases[] = {
      {own + "/desktop-files", 200},
      {"HTTP://127.0.0.1:" + std::to_string(port()) + "/desktop-files?x=1", 200},
      {own, 200},  // no path: the page
      {own + "/nothing", 404},
      {"http://localhost/desktop-files", 200},     // any name of this machine
      {"http://evil.example/desktop-files", 403},  // its authority takes Host's place
      {"http://user@127.0.0.1/desktop-files", 400},
      {"https://127.0.0.1/desktop-files", 400},  // not this plain-HTTP server
      {"http:///desktop-files", 400},
  };
  for (const auto& c : cases) {
    // A new connection for each case keeps one that the server closes after an error from
    // disturbing the next.
    TestClient client(port());
    // The Host header is a good one in every case, so a refusal can come only from the authority
    // in the target.
    ASSERT_TRUE(client.send("GET " + c.target + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"));
    auto reply = client.read_reply();
    ASSERT_TRUE(reply) << c.target;
    EXPECT_EQ(reply->status, c.status) << c.target;
  }
}

TEST_F(RoutesTest, UnknownPathsAndWrongMethods) {
  struct Case {
    std::string method;
    std::string target;
    int status;
    std::string allow;  // expected Allow header on 405
  };
  // The path is judged before the method, so POST on an unknown path is 404, not 405. The method
  // is judged before the token, so DELETE on "/download/x" is 405 although no such token was
  // shared. "/upload/" is unknown, while "/upload/x" belongs to a route of its own, with DELETE
  // among its methods.
  const Case cases[] = {
      {"GET", "/nothing", 404, ""},
      {"GET", "/download/", 404, ""},  // a token needs at least one character
      {"GET", "/download", 404, ""},
      {"GET", "/download/a/b", 404, ""},    // two segments
      {"GET", "/download/a%2Fb", 404, ""},  // decodes to two segments
      {"GET", "/upload/", 404, ""},
      {"GET", "/index.html", 404, ""},
      {"GET", "/upload", 405, "POST"},
      {"PUT", "/upload", 405, "POST"},
      {"POST", "/", 405, "GET, HEAD"},
      {"POST", "/desktop-files", 405, "GET, HEAD"},
      {"DELETE", "/download/x", 405, "GET, HEAD"},
      {"POST", "/upload/x", 405, "GET, HEAD, DELETE"},
      {"OPTIONS", "/", 405, "GET, HEAD"},
      {"POST", "/nothing", 404, ""},
  };
  for (const auto& c : cases) {
    HttpReply reply = request(port(), c.method, c.target);
    EXPECT_EQ(reply.status, c.status) << c.method << " " << c.target;
    // The header is compared in the 404 cases too, where it must be absent.
    EXPECT_EQ(reply.header("allow"), c.allow) << c.method << " " << c.target;
  }
}

TEST_F(RoutesTest, PathIsPercentDecodedBeforeRouting) {
  // "%2D" is a hyphen, here with an upper-case hex digit; the token below uses the lower-case
  // form, and both must decode.
  EXPECT_EQ(request(port(), "GET", "/desktop%2Dfiles").status, 200);
  std::string token = share_file("a.txt", "abc");
  std::string encoded;
  // Only hyphens are encoded, so a token "ab-cd" would be requested as "ab%2dcd". Left undecoded,
  // it would match no registered token.
  for (char c : token) encoded += c == '-' ? std::string("%2d") : std::string(1, c);
  HttpReply reply = request(port(), "GET", "/download/" + encoded + "?x=1");
  EXPECT_EQ(reply.status, 200);
  EXPECT_EQ(reply.body, "abc");
}

TEST_F(RoutesTest, HeadAnswersHeadersOnlyAndLogsNoDownload) {
  HttpReply page = request(port(), "HEAD", "/");
  EXPECT_EQ(page.status, 200);
  // The length is that of the body a GET would bring, though none follows.
  EXPECT_EQ(page.header("content-length"), std::to_string(MOBILE_HTML.size()));

  std::string token = share_file("song.mp3", std::string(1000, 'x'));
  HttpReply file = request(port(), "HEAD", "/download/" + token);
  EXPECT_EQ(file.status, 200);
  EXPECT_EQ(file.header("content-length"), "1000");
  // HEAD on the download gives the same headers as GET but must not be reported as a transfer.
  EXPECT_TRUE(take_events().empty());
}

TEST_F(RoutesTest, ListIsEmptyArrayWhenNothingIsShared) {
  HttpReply reply = request(port(), "GET", "/desktop-files");
  EXPECT_EQ(reply.status, 200);
  EXPECT_EQ(reply.header("content-type"), "application/json");
  // With nothing shared the page still gets an array to loop over, not null or an empty body.
  EXPECT_EQ(nlohmann::json::parse(reply.body), nlohmann::json::array());
}

TEST_F(RoutesTest, ListFollowsRegistryOrderAndTheFilesOnDisk) {
  // Sharing b before a makes the registry order differ from the alphabetical one, so a sorted list
  // would fail the checks below.
  std::string b = share_file("b.txt", std::string(2048, 'b'));
  std::string a = share_file("a.txt", "12345");
  std::string c = share_file("Grüße 🎉.pdf", "");

  auto list = nlohmann::json::parse(request(port(), "GET", "/desktop-files").body);
  ASSERT_EQ(list.size(), 3u);
  // Units step by 1024: 2048 bytes are "2.0 KB" with one decimal, while 5 bytes stay a whole
  // number. Comparing the whole object also rules out extra fields.
  EXPECT_EQ(list[0], (nlohmann::json{{"token", b}, {"name", "b.txt"}, {"size", "2.0 KB"}}));
  EXPECT_EQ(list[1], (nlohmann::json{{"token", a}, {"name", "a.txt"}, {"size", "5 B"}}));
  EXPECT_EQ(list[2], (nlohmann::json{{"token", c}, {"name", "Grüße 🎉.pdf"}, {"size", "0 B"}}));

  // Deleted: drops out; its download is 404 and the entry stays registered.
  std::filesystem::remove(shared_path("a.txt"));
  list = nlohmann::json::parse(request(port(), "GET", "/desktop-files").body);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0]["token"], b);
  EXPECT_EQ(list[1]["token"], c);
  EXPECT_EQ(request(port(), "GET", "/download/" + a).status, 404);
  // The entry has to survive the loss of its file, because the same token must work again once the
  // file is back.
  EXPECT_TRUE(shares_.find(a).has_value());

  // Back at the same path, bigger: listed again in its place with the new size.
  write_file(shared_path("a.txt"), std::string(3 * 1024 * 1024, 'a'));
  list = nlohmann::json::parse(request(port(), "GET", "/desktop-files").body);
  ASSERT_EQ(list.size(), 3u);
  // It returns to the middle, between b and c, and 3 * 1024 * 1024 bytes read as "3.0 MB", so the
  // size is taken from the disk at each request, not kept from when the file was shared.
  EXPECT_EQ(list[1], (nlohmann::json{{"token", a}, {"name", "a.txt"}, {"size", "3.0 MB"}}));

  // A folder at the path is no file to list.
  std::filesystem::remove(shared_path("b.txt"));
  std::filesystem::create_directory(shared_path("b.txt"));
  list = nlohmann::json::parse(request(port(), "GET", "/desktop-files").body);
  EXPECT_EQ(list.size(), 2u);
  EXPECT_EQ(request(port(), "GET", "/download/" + b).status, 404);
  // Nor is a FIFO, and opening it must not wait for a writer.
  std::filesystem::remove(shared_path("a.txt"));
  // mkfifo fails if the name exists, which is why the file is removed first. The ASSERT matters:
  // without a FIFO in place the checks below would pass merely because the file is gone.
  ASSERT_EQ(::mkfifo(shared_path("a.txt").c_str(), 0644), 0);
  // Only the empty c is left, as b is now a folder and a is a FIFO.
  EXPECT_EQ(nlohmann::json::parse(request(port(), "GET", "/desktop-files").body).size(), 1u);
  EXPECT_EQ(request(port(), "GET", "/download/" + a).status, 404);
  // Several downloads were tried above, but each ended in 404 and so none may be reported.
  EXPECT_TRUE(take_events().empty());
}

TEST_F(RoutesTest, DownloadSendsAttachmentAndPutsEventBeforeTheBytes) {
  // 5 MiB plus 17 is 5242897, an odd number, so whatever power-of-two block the bytes are sent in,
  // the last one is only partly filled.
  std::string content = pattern_bytes(5 * 1024 * 1024 + 17, 7);
  std::string token = share_file("photo.jpg", content);

  TestClient client(port());
  ASSERT_TRUE(client.send("GET /download/" + token + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"));
  // Read only the header: the event is already there while the body is still in flight.
  auto reply = client.read_reply(std::chrono::seconds(10), /*head=*/true);
  ASSERT_TRUE(reply);
  // The events are taken before any of the body is read, which is what proves the order; the same
  // check after read_bytes() would also pass for an event put at the end.
  auto events = take_events();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].direction, TransferDirection::Download);
  EXPECT_EQ(events[0].name, "photo.jpg");
  EXPECT_EQ(events[0].size, content.size());
  EXPECT_EQ(events[0].path, shared_path("photo.jpg").string());

  EXPECT_EQ(reply->status, 200);
  EXPECT_EQ(reply->header("content-length"), std::to_string(content.size()));
  EXPECT_EQ(reply->header("content-type"), "image/jpeg");
  EXPECT_EQ(reply->header("accept-ranges"), "bytes");
  // rfind with position 0 can match only at the start, so this tests for a prefix.
  EXPECT_EQ(reply->header("content-disposition").rfind("attachment;", 0), 0u);

  // The body has to be read to its last byte, or the next reply on this connection would begin in
  // the middle of it.
  auto body = client.read_bytes(content.size());
  ASSERT_TRUE(body);
  // The comparison is wrapped in EXPECT_TRUE so that a failure does not print megabytes of bytes.
  EXPECT_TRUE(*body == content);

  // Again on the same connection: the same bytes and a second event.
  ASSERT_TRUE(client.send("GET /download/" + token + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"));
  auto again = client.read_reply();
  ASSERT_TRUE(again);
  EXPECT_EQ(again->status, 200);
  EXPECT_TRUE(again->body == content);
  // The first event was taken above, so the count of one is for the second download alone.
  EXPECT_EQ(take_events().size(), 1u);
}

TEST_F(RoutesTest, FileThatShrinksWhileSendingEndsTheConnectionShort) {
  // 64u << 20 is 67108864 bytes, far more than the connection is expected to buffer, so most of
  // the file is still unsent when it shrinks.
  const std::uint64_t size = 64u << 20;
  std::string token = share_file("growing.log", "");
  // Growing the empty file by resizing gives it its full size without writing the data.
  std::filesystem::resize_file(shared_path("growing.log"), size);
  TestClient client(port());
  ASSERT_TRUE(client.send("GET /download/" + token + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"));
  auto reply = client.read_reply(std::chrono::seconds(10), /*head=*/true);
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->header("content-length"), std::to_string(size));
  // The cut to 1 MiB must come after the header was read: by then the full length has been
  // promised, and the server can no longer correct it.
  std::filesystem::resize_file(shared_path("growing.log"), 1u << 20);
  // Fewer bytes than promised and then the end of the connection: the phone sees a failed
  // download, never a complete one, and the connection does not hang.
  EXPECT_FALSE(client.read_bytes(size));
  EXPECT_TRUE(client.wait_closed(std::chrono::seconds(5)));
  EXPECT_EQ(take_events().size(), 1u);  // the download had begun
}

TEST_F(RoutesTest, DownloadNameOutsideAsciiTravelsInFilenameStar) {
  std::string token = share_file("Grüße 🎉.txt", "hallo");
  HttpReply reply = request(port(), "GET", "/download/" + token);
  EXPECT_EQ(reply.status, 200);
  EXPECT_EQ(reply.body, "hallo");
  std::string disposition = reply.header("content-disposition");
  // Each UTF-8 byte outside the plain set is written as a percent code: "ü" is C3 BC, "ß" is C3
  // 9F, the space is 20 and the emoji is F0 9F 8E 89.
  EXPECT_NE(disposition.find("filename*=UTF-8''Gr%C3%BC%C3%9Fe%20%F0%9F%8E%89.txt"),
            std::string::npos)
      << disposition;
  // The plain fallback stays ASCII.
  for (const char ch : disposition) EXPECT_LT(static_cast<unsigned char>(ch), 0x80) << disposition;
}

TEST_F(RoutesTest, DownloadOfEmptyFileAndUnknownTokens) {
  std::string token = share_file("empty.bin", "");
  HttpReply reply = request(port(), "GET", "/download/" + token);
  EXPECT_EQ(reply.status, 200);
  EXPECT_EQ(reply.header("content-length"), "0");
  EXPECT_EQ(reply.body, "");
  auto events = take_events();
  // A download of no bytes is still a download and gives its event, with size 0.
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].size, 0u);

  // Tokens match exactly: another letter case is another token.
  shares_.add("abc-token", shared_path("empty.bin").string(), "empty.bin");
  // The same letters in upper case miss, and the next line shows that the entry itself can be
  // downloaded.
  EXPECT_EQ(request(port(), "GET", "/download/ABC-TOKEN").status, 404);
  EXPECT_EQ(request(port(), "GET", "/download/abc-token").status, 200);
  EXPECT_EQ(request(port(), "GET", "/download/no-such-token").status, 404);
}

TEST_F(RoutesTest, SingleRangesGive206AndPastTheEnd416) {
  std::string content = pattern_bytes(1000, 3);
  std::string token = share_file("data.bin", content);
  struct Case {
    std::string range;
    int status;
    std::string content_range;
    std::string body;
  };
  const Case cases[] = {
      {"bytes=0-99", 206, "bytes 0-99/1000", content.substr(0, 100)},
      {"bytes=990-", 206, "bytes 990-999/1000", content.substr(990)},
      {"bytes=-10", 206, "bytes 990-999/1000", content.substr(990)},
      {"bytes=900-5000", 206, "bytes 900-999/1000", content.substr(900)},  // clamped
      {"bytes=1000-", 416, "bytes */1000", ""},
      {"bytes=0-1,5-6", 200, "", content},  // several ranges: the whole file
  };
  for (const auto& c : cases) {
    HttpReply reply = request(port(), "GET", "/download/" + token, "Range: " + c.range + "\r\n");
    EXPECT_EQ(reply.status, c.status) << c.range;
    EXPECT_EQ(reply.header("content-range"), c.content_range) << c.range;
    // What an answer with 416 carries as its body is left open.
    if (c.status != 416) {
      EXPECT_TRUE(reply.body == c.body) << c.range;
    }
  }
  // A download begins on 200 and 206 only.
  EXPECT_EQ(take_events().size(), 5u);
}

TEST_F(RoutesTest, KeepAliveServesSeveralRequestsOnOneConnection) {
  std::string token = share_file("a.txt", "abc");
  TestClient client(port());
  // Two requests sent at once (pipelined), then a third after the answers.
  ASSERT_TRUE(
      client.send("GET /desktop-files HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"
                  "GET /download/" +
                  token + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"));
  // Answers come in the order of the requests, so the list is read first although both requests
  // arrived together.
  auto first = client.read_reply();
  auto second = client.read_reply();
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->status, 200);
  EXPECT_EQ(nlohmann::json::parse(first->body).size(), 1u);
  EXPECT_EQ(second->body, "abc");
  ASSERT_TRUE(client.send("GET /nothing HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"));
  auto third = client.read_reply();
  ASSERT_TRUE(third);
  // An unknown path is an answer like the others and leaves the connection open; the next request
  // depends on that.
  EXPECT_EQ(third->status, 404);
  // Asking to close is honoured.
  ASSERT_TRUE(client.send("GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n"));
  auto last = client.read_reply();
  ASSERT_TRUE(last);
  EXPECT_EQ(last->header("connection"), "close");
  EXPECT_TRUE(client.wait_closed(std::chrono::seconds(5)));
}

TEST_F(RoutesTest, BodyOnARouteThatTakesNoneIsNotReadAndTheConnectionCloses) {
  TestClient client(port());
  // The announced length of 5 covers "GET /" exactly. A server that kept the connection without
  // skipping those bytes would take them for the start of a new request.
  ASSERT_TRUE(client.send("POST / HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 5\r\n\r\nGET /"));
  auto reply = client.read_reply();
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->status, 405);
  // "GET /" was body, never a second request.
  EXPECT_TRUE(client.wait_closed(std::chrono::seconds(5)));
}

TEST_F(RoutesTest, MalformedAndOversizedRequestHeaders) {
  {
    TestClient client(port());
    // The first line has no valid method, target and version, so there is no telling where a next
    // request would begin, and the connection must end after the 400.
    ASSERT_TRUE(client.send("THIS IS NOT HTTP\r\n\r\n"));
    auto reply = client.read_reply();
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 400);
    EXPECT_TRUE(client.wait_closed(std::chrono::seconds(5)));
  }
  {
    // 16 KiB of header fields is the limit.
    TestClient client(port());
    std::string big =
        "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Fill: " + std::string(17000, 'a') + "\r\n\r\n";
    // The result of send() is not checked, since the server may answer and stop reading before the
    // whole header has been sent.
    client.send(big);
    auto reply = client.read_reply();
    ASSERT_TRUE(reply);
    // 17000 filler bytes exceed 16384, and the answer is 431, apart from the 400 for a header that
    // cannot be parsed.
    EXPECT_EQ(reply->status, 431);
  }
  {
    // 15000 filler bytes leave 1384 below the limit for the other fields, so this header must pass
    // and the limit is not set too low.
    std::string fits = "X-Fill: " + std::string(15000, 'a') + "\r\n";
    EXPECT_EQ(request(port(), "GET", "/", fits).status, 200);
  }
}

}  // namespace
}  // namespace tolvane::test
