// Requests from other sites: a host name rebound to this address, forms posted by another
// site's page, and HTTP/1.1 requests without a Host.
#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <string>

#include "tests/support/server_fixture.h"

namespace tolvane::test {
namespace {

using OriginTest = ServerTest;

int status_of(std::uint16_t port, const std::string& raw) {
  TestClient client(port);
  client.send(raw);
  auto reply = client.read_reply();
  return reply ? reply->status : 0;
}

std::string list_request(const std::string& host_line) {
  return "GET /desktop-files HTTP/1.1\r\n" + host_line + "Connection: close\r\n\r\n";
}

std::string this_host_name() {
  char buf[HOST_NAME_MAX + 1] = {};
  ::gethostname(buf, sizeof buf - 1);
  return buf;
}

TEST_F(OriginTest, HostMustNameThisMachine) {
  const std::string p = std::to_string(port());
  struct Case {
    std::string host_line;
    int status;
  };
  const Case cases[] = {
      {"Host: 127.0.0.1:" + p + "\r\n", 200},
      {"Host: 192.168.1.20:5050\r\n", 200},  // the address phones use
      {"Host: 127.0.0.1\r\n", 200},
      {"Host: [::1]:" + p + "\r\n", 200},
      {"Host: localhost:" + p + "\r\n", 200},
      {"Host: LOCALHOST\r\n", 200},
      {"Host: " + this_host_name() + ":" + p + "\r\n", 200},
      {"Host: " + this_host_name() + ".local:" + p + "\r\n", 200},
      {"Host: evil.example:" + p + "\r\n", 403},  // a rebound name
      {"Host: 127.0.0.1.evil.example\r\n", 403},
      {"Host: localhost.evil.example\r\n", 403},
      {"Host: x\r\n", 403},
      {"", 400},                                        // HTTP/1.1 needs a Host
      {"Host: 127.0.0.1\r\nHost: 127.0.0.1\r\n", 400},  // only one
      {"Host: 127.0.0.1:port\r\n", 400},                // not a port
      {"Host: \r\n", 400},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.host_line);
    EXPECT_EQ(status_of(port(), list_request(c.host_line)), c.status);
  }
  // HTTP/1.0 may leave Host out.
  EXPECT_EQ(status_of(port(), "GET /desktop-files HTTP/1.0\r\n\r\n"), 200);
}

TEST_F(OriginTest, RebindingPageCannotDownloadAShare) {
  std::string token = share_file("secret.txt", "secret");
  EXPECT_EQ(
      status_of(port(), "GET /download/" + token + " HTTP/1.1\r\nHost: evil.example:5050\r\n\r\n"),
      403);
  EXPECT_TRUE(take_events().empty());
}

TEST_F(OriginTest, UploadFromAnotherOriginIsRefusedAndSavesNothing) {
  const std::string own = "http://127.0.0.1:" + std::to_string(port());
  struct Case {
    std::string headers;
    int status;
  };
  const Case cases[] = {
      {"", 200},                         // curl and scripts send no Origin
      {"Origin: " + own + "\r\n", 200},  // the phone page itself
      {"Origin: HTTP://127.0.0.1:" + std::to_string(port()) + "\r\n", 200},
      {"Referer: " + own + "/\r\n", 200},
      {"Origin: http://evil.example\r\n", 403},
      {"Origin: http://evil.example:" + std::to_string(port()) + "\r\n", 403},
      {"Origin: http://127.0.0.1:1\r\n", 403},  // another port is another origin
      {"Origin: https://127.0.0.1:" + std::to_string(port()) + "\r\n", 403},
      {"Origin: null\r\n", 403},  // a sandboxed or file page
      {"Referer: http://evil.example/page\r\n", 403},
      {"Referer: http://127.0.0.1:" + std::to_string(port()) + "@evil.example/\r\n", 403},
      {"Origin: http://evil.example\r\nReferer: " + own + "/\r\n", 403},
      // Two of one kind: a check that read only the first would let the second's site in.
      {"Origin: " + own + "\r\nOrigin: http://evil.example\r\n", 400},
      {"Origin: " + own + "\r\nOrigin: " + own + "\r\n", 400},
      {"Referer: " + own + "/\r\nReferer: http://evil.example/\r\n", 400},
  };
  int saved = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.headers);
    // A browser's Host carries the port, as its Origin does.
    std::string req = upload_request(form_body({{"file", "planted.txt", "x"}}), c.headers);
    req.replace(req.find("Host: 127.0.0.1"), 15, "Host: 127.0.0.1:" + std::to_string(port()));
    EXPECT_EQ(status_of(port(), req), c.status);
    if (c.status == 200) ++saved;
  }
  EXPECT_EQ(received_names().size(), static_cast<std::size_t>(saved));
  EXPECT_EQ(take_events().size(), static_cast<std::size_t>(saved));

  // The attack as it was seen: a rebound host name and its own origin.
  std::string body = form_body({{"file", "planted.txt", "x"}});
  std::string req =
      "POST /upload HTTP/1.1\r\nHost: evil.example:5050\r\n"
      "Origin: http://evil.example:5050\r\n"
      "Content-Type: multipart/form-data; boundary=" +
      std::string(BOUNDARY) + "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" +
      body;
  EXPECT_EQ(status_of(port(), req), 403);
  EXPECT_EQ(received_names().size(), static_cast<std::size_t>(saved));
}

TEST_F(OriginTest, TheRuleHoldsWithoutHostAndForAbsoluteTargets) {
  const std::string port_text = std::to_string(port());
  const std::string body = form_body({{"file", "planted.txt", "x"}});
  const auto post = [&](const std::string& line, const std::string& headers) {
    return line + "\r\n" + headers +
           "Content-Type: multipart/form-data; boundary=" + std::string(BOUNDARY) +
           "\r\nContent-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" +
           body;
  };
  struct Case {
    std::string line;
    std::string headers;
    int status;
  };
  const Case cases[] = {
      // HTTP/1.0 names no Host: the origin must be the address the client reached.
      {"POST /upload HTTP/1.0", "Origin: http://evil.example\r\n", 403},
      {"POST /upload HTTP/1.0", "Referer: http://evil.example/\r\n", 403},
      {"POST /upload HTTP/1.0", "Origin: http://127.0.0.1:1\r\n", 403},
      {"POST /upload HTTP/1.0", "Origin: http://127.0.0.1:" + port_text + "\r\n", 200},
      {"POST /upload HTTP/1.0", "Origin: http://localhost:" + port_text + "\r\n", 200},
      {"POST /upload HTTP/1.0", "", 200},
      // An absolute target's authority is the one the origin must match.
      {"POST http://127.0.0.1:" + port_text + "/upload HTTP/1.1",
       "Host: evil.example\r\nOrigin: http://127.0.0.1:" + port_text + "\r\n", 200},
      {"POST http://127.0.0.1:" + port_text + "/upload HTTP/1.1",
       "Host: 127.0.0.1:" + port_text + "\r\nOrigin: http://evil.example\r\n", 403},
  };
  int saved = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line + " " + c.headers);
    EXPECT_EQ(status_of(port(), post(c.line, c.headers)), c.status);
    if (c.status == 200) ++saved;
  }
  EXPECT_EQ(received_names().size(), static_cast<std::size_t>(saved));
}

}  // namespace
}  // namespace tolvane::test
