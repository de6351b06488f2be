// POST /upload over real connections: naming, limits, malformed bodies, cut-off uploads.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "server/internal/upload/file_naming.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/server_fixture.h"

namespace tolvane::test {
namespace {

using UploadTest = ServerTest;

// Sends one request on a connection of its own and returns the first reply. The result of send is
// not looked at, because a server that refuses early may answer and close before the whole body is
// out. With no reply at all it throws, which GoogleTest reports as a failure of the calling test.
HttpReply post(std::uint16_t port, std::string_view raw_request) {
  TestClient client(port);
  client.send(raw_request);
  auto reply = client.read_reply();
  if (!reply) throw std::runtime_error("no answer to the upload");
  return *reply;
}

TEST_F(UploadTest, SavesTheFileWholeAndPutsItsEvent) {
  // 3145733 bytes, five past a whole number of MiB, so the end of the content does not fall on a
  // power-of-two block.
  std::string content = pattern_bytes(3 * 1024 * 1024 + 5, 1);  // several body reads
  HttpReply reply = upload_file(port(), "photo.jpg", content);
  EXPECT_EQ(reply.status, 200);
  EXPECT_EQ(reply.body, "ok");
  // The whole list is compared, so a second file or a leftover temp in the folder fails here too.
  EXPECT_EQ(received_names(), std::vector<std::string>{"photo.jpg"});
  EXPECT_TRUE(read_received("photo.jpg") == content);

  auto events = take_events();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].direction, TransferDirection::Upload);
  EXPECT_EQ(events[0].name, "photo.jpg");
  EXPECT_EQ(events[0].size, content.size());
  EXPECT_EQ(events[0].path, (received_dir_ / "photo.jpg").string());
  EXPECT_TRUE(std::filesystem::path(events[0].path).is_absolute());
}

TEST_F(UploadTest, FreeNameSearch) {
  write_file(received_dir_ / "photo.jpg", "x");
  write_file(received_dir_ / "photo_1.jpg", "x");
  write_file(received_dir_ / "archive.tar.gz", "x");
  write_file(received_dir_ / "README", "x");
  std::filesystem::create_directory(received_dir_ / "notes.txt");  // a folder counts as taken
  struct Case {
    std::string sent;
    std::string saved;
  };
  // The cases run in order in one folder that keeps filling up, so their order matters: the second
  // empty name gets upload_1 only because the first took upload. The number goes before the last
  // dot, hence archive.tar_1.gz, and at the end of a name without one. With photo.jpg and
  // photo_1.jpg taken, the search reaches photo_2.jpg. A name reduced to nothing starts at _1,
  // with no unnumbered try.
  const Case cases[] = {
      {"photo.jpg", "photo_2.jpg"},
      {"archive.tar.gz", "archive.tar_1.gz"},
      {"README", "README_1"},
      {"notes.txt", "notes_1.txt"},
      {"", "upload"},  // empty file name
      {"", "upload_1"},
      {"..", "_1"},  // reduces to nothing
      {"..", "_2"},
      {"../../etc/passwd", reduce_file_name("../../etc/passwd")},  // stays in the folder
  };
  for (const auto& c : cases) {
    // The content carries the expected name, so a file saved under another case's name, or written
    // over an earlier one, shows up when it is read back.
    HttpReply reply = upload_file(port(), c.sent, "data of " + c.saved);
    EXPECT_EQ(reply.status, 200) << c.sent;
    // Taking the events also clears them: every round expects exactly one, though the earlier
    // rounds put theirs as well.
    auto events = take_events();
    ASSERT_EQ(events.size(), 1u) << c.sent;
    EXPECT_EQ(events[0].name, c.saved) << c.sent;
    EXPECT_EQ(read_received(c.saved), "data of " + c.saved) << c.sent;
  }
}

TEST_F(UploadTest, EmptyFileIsSaved) {
  HttpReply reply = upload_file(port(), "empty.txt", "");
  EXPECT_EQ(reply.status, 200);
  EXPECT_EQ(reply.body, "ok");
  EXPECT_EQ(std::filesystem::file_size(received_dir_ / "empty.txt"), 0u);
  auto events = take_events();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].size, 0u);
}

TEST_F(UploadTest, EveryFilePartNamedFileIsSavedWithItsOwnEvent) {
  // Occupies the plain name for the second case, so its two parts called same.txt must become
  // same_1.txt and same_2.txt.
  write_file(received_dir_ / "same.txt", "old");
  struct Case {
    const char* why;
    std::vector<FormPart> parts;
    std::vector<std::pair<std::string, std::string>> saved;  // name, content, in order
  };
  // A part is saved when its field name is file and it has a filename parameter, even an empty
  // one. A field named file without that parameter is skipped, as is a file under another field
  // name.
  const Case cases[] = {
      {"two parts, other parts skipped",
       {{"note", std::nullopt, "hello"},
        {"file", std::nullopt, "a plain field, no file"},
        {"other", "other.txt", "not this one"},
        {"file", "first.txt", "first"},
        {"file", "second.txt", "second"}},
       {{"first.txt", "first"}, {"second.txt", "second"}}},
      {"three parts, two of one name",
       {{"file", "same.txt", "one"}, {"file", "same.txt", "two"}, {"file", "", "three"}},
       {{"same_1.txt", "one"}, {"same_2.txt", "two"}, {"upload", "three"}}},
  };
  for (const auto& c : cases) {
    HttpReply reply = post(port(), upload_request(form_body(c.parts)));
    EXPECT_EQ(reply.status, 200) << c.why;
    EXPECT_EQ(reply.body, "ok") << c.why;
    auto events = take_events();
    // Stops the test on a wrong count, since the loop below indexes events by the position in
    // saved.
    ASSERT_EQ(events.size(), c.saved.size()) << c.why;
    // Matching by index also checks that events come in the order of the parts in the body.
    for (std::size_t i = 0; i < c.saved.size(); ++i) {
      EXPECT_EQ(events[i].name, c.saved[i].first) << c.why;
      EXPECT_EQ(events[i].size, c.saved[i].second.size()) << c.why;
      EXPECT_EQ(read_received(c.saved[i].first), c.saved[i].second) << c.why;
    }
  }
}

TEST_F(UploadTest, ABadSecondPartKeepsTheWholeFirstFileAndNothingOfTheSecond) {
  // The second part's header block never ends: the body is malformed from there on.
  const std::string first = form_body({{"file", "first.bin", pattern_bytes(300000, 3)}});
  // Cutting the last four bytes, the closing dashes and CRLF, and adding a CRLF turns the closing
  // delimiter into an ordinary boundary line, so a second part can follow. Its X header alone
  // holds 20000 bytes, more than the 16 KiB a part's header block may take, and the reader gives
  // up there.
  const std::string body =
      first.substr(0, first.size() - 4) + "\r\n" +
      "Content-Disposition: form-data; name=\"file\"; filename=\"second.bin\"\r\n" +
      "X: " + std::string(20000, 'x') + "\r\n\r\nsecond\r\n--" + std::string(BOUNDARY) + "--\r\n";
  HttpReply reply = post(port(), upload_request(body));
  EXPECT_EQ(reply.status, 400);
  // The first file stays although the request as a whole gets 400: a file is complete once its own
  // part ends, and a later error does not take it back.
  EXPECT_EQ(received_names(), std::vector<std::string>{"first.bin"});
  EXPECT_TRUE(read_received("first.bin") == pattern_bytes(300000, 3));
  auto events = take_events();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].name, "first.bin");
}

TEST_F(UploadTest, BadBodiesGive400AndLeaveNothing) {
  struct Case {
    const char* why;
    std::string request;
  };
  // One valid body, which the case without a closing delimiter cuts short by four bytes. What
  // remains ends in a bare boundary with neither dashes nor CRLF, so the part never counts as
  // ended and its file must vanish.
  std::string good = form_body({{"file", "a.txt", "abc"}});
  const Case cases[] = {
      {"no part named file", upload_request(form_body({{"photo", "a.txt", "abc"}}))},
      {"no parts at all", upload_request("--" + std::string(BOUNDARY) + "--\r\n")},
      {"no closing delimiter", upload_request(good.substr(0, good.size() - 4))},
      {"garbage after a delimiter", upload_request("--" + std::string(BOUNDARY) + "xyz\r\n\r\n")},
      {"not multipart",
       "POST /upload HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: text/plain\r\n"
       "Content-Length: 3\r\n\r\nabc"},
      {"no content type",
       "POST /upload HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 3\r\n\r\nabc"},
      {"no body",
       "POST /upload HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: multipart/form-data; "
       "boundary=" +
           std::string(BOUNDARY) + "\r\n\r\n"},
  };
  for (const auto& c : cases) {
    HttpReply reply = post(port(), c.request);
    EXPECT_EQ(reply.status, 400) << c.why;
    EXPECT_TRUE(received_names().empty()) << c.why;
  }
  // One check after the loop is enough, since events gather until they are taken: an event from
  // any of the requests would still be here.
  EXPECT_TRUE(take_events().empty());
}

TEST_F(UploadTest, TheConnectionStaysUsableAfterAnUpload) {
  TestClient client(port());
  std::string body = form_body({{"file", "a.txt", "abc"}});
  // The upload and a pipelined request in one send: the body must be read exactly.
  ASSERT_TRUE(
      client.send(upload_request(body) + "GET /desktop-files HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"));
  // HTTP/1.1 answers pipelined requests in the order they were sent, so the first reply belongs to
  // the upload. If the server read too much or too little of the body, the GET behind it would not
  // parse.
  auto first = client.read_reply();
  auto second = client.read_reply();
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->body, "ok");
  EXPECT_EQ(second->status, 200);
  // The list stays empty after the upload: a received file does not become one offered for
  // download.
  EXPECT_EQ(second->body, "[]");
}

TEST_F(UploadTest, ExpectContinueIsAnsweredBeforeTheBody) {
  TestClient client(port());
  std::string body = form_body({{"file", "later.txt", "sent after 100"}});
  std::string req = upload_request(body, "Expect: 100-continue\r\n");
  // The body is the tail of the request, so dropping its length leaves exactly the request line,
  // the headers and the blank line.
  ASSERT_TRUE(client.send(req.substr(0, req.size() - body.size())));
  auto interim = client.read_reply(std::chrono::seconds(5));
  ASSERT_TRUE(interim);
  EXPECT_EQ(interim->status, 100);
  ASSERT_TRUE(client.send(body));
  auto reply = client.read_reply();
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->status, 200);
  EXPECT_EQ(read_received("later.txt"), "sent after 100");
}

TEST_F(UploadTest, ClientThatStopsMidUploadLeavesNothingBehind) {
  std::string body = form_body({{"file", "big.bin", pattern_bytes(2 * 1024 * 1024, 9)}});
  std::string req = upload_request(body);
  {
    TestClient client(port());
    // Holding back 1000 bytes leaves the Content-Length unmet and the closing delimiter unsent, so
    // the server cannot take the upload for finished.
    ASSERT_TRUE(client.send(req.substr(0, req.size() - 1000)));
    // Wait until the server holds the file in progress, then hang up.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
  }
  // The server notices the hang-up on its own threads; without this wait the checks below could
  // run before it has dropped the file.
  ASSERT_TRUE(wait_idle());
  EXPECT_TRUE(received_names().empty());  // no file, no hidden temp either
  EXPECT_TRUE(take_events().empty());
}

TEST_F(UploadTest, RemovedFolderIsMadeAgain) {
  std::filesystem::remove_all(received_dir_);
  EXPECT_EQ(upload_file(port(), "a.txt", "abc").status, 200);
  EXPECT_EQ(read_received("a.txt"), "abc");
}

// True once this process (the server runs in it) holds an unnamed temp file inside `dir`:
// its descriptor's link reads "<dir>/#<inode> (deleted)".
bool wait_for_unnamed_temp(const std::filesystem::path& dir) {
  const std::string prefix = dir.string() + "/#";
  // Up to 1000 looks 10 ms apart, so it gives up after about ten seconds.
  for (int i = 0; i < 1000; ++i) {
    std::error_code ec;
    for (const auto& fd : std::filesystem::directory_iterator("/proc/self/fd", ec)) {
      // Other threads of this process open and close descriptors during the walk. One that is gone
      // by now sets the error code and yields an empty path, which does not match the prefix,
      // instead of throwing.
      std::error_code link_ec;
      if (std::filesystem::read_symlink(fd.path(), link_ec).string().starts_with(prefix))
        return true;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

// Starts an upload of `name` and stops before its last bytes, once the server holds the
// folder and the temp file; finish() sends the rest and reads the answer.
class HalfUpload {
 public:
  // Returns only once the temp file is seen or the wait has run out, so a test can change the
  // folder right after construction. It uses EXPECT because GoogleTest's ASSERT macros cannot be
  // used in a constructor.
  HalfUpload(std::uint16_t port, const std::filesystem::path& dir, const std::string& name,
             const std::string& content)
      : client_(port), request_(upload_request(form_body({{"file", name, content}}))) {
    // The 100 bytes held back include the end of the closing boundary, so the upload cannot
    // complete before finish().
    client_.send(std::string_view(request_).substr(0, request_.size() - 100));
    EXPECT_TRUE(wait_for_unnamed_temp(dir));
  }
  // To be called once, as each call sends the same tail. The result is empty when no reply comes,
  // so callers assert it before looking inside.
  std::optional<HttpReply> finish() {
    client_.send(std::string_view(request_).substr(request_.size() - 100));
    return client_.read_reply();
  }

 private:
  TestClient client_;
  std::string request_;
};

TEST_F(UploadTest, FolderRemovedDuringAnUploadIsMadeAgainForIt) {
  const std::string content = pattern_bytes(1 << 20, 3);
  HalfUpload upload(port(), received_dir_, "a.bin", content);
  // std::filesystem::remove throws on a folder that is not empty, so this line also fails the test
  // if the temp file has a name.
  std::filesystem::remove(received_dir_);  // empty: the upload's temp has no name yet
  auto reply = upload.finish();
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->status, 200);
  EXPECT_TRUE(read_received("a.bin") == content);
  auto events = take_events();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].path, (received_dir_ / "a.bin").string());
}

TEST_F(UploadTest, FolderRenamedDuringAnUploadGetsTheFileAndTheEventSaysWhere) {
  const std::string content = pattern_bytes(1 << 20, 4);
  HalfUpload upload(port(), received_dir_, "a.bin", content);
  const auto moved = root_ / "moved";
  // A rename changes the path but not the directory itself, so a descriptor open on it still leads
  // to the same folder, now at moved.
  std::filesystem::rename(received_dir_, moved);
  auto reply = upload.finish();
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->status, 200);
  // Read by full path, since read_received looks in received_dir_, which does not exist at this
  // moment.
  EXPECT_TRUE(read_file(moved / "a.bin") == content);
  auto events = take_events();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].path, (moved / "a.bin").string());
  std::filesystem::rename(moved, received_dir_);
}

TEST_F(UploadTest, FolderReplacedBetweenUploadsGetsTheNextFile) {
  // The server holds the folder open from one upload to the next; the next upload goes to the
  // folder at the path, whether the old one was moved away or removed.
  ASSERT_EQ(upload_file(port(), "a.txt", "first").status, 200);
  const auto moved = root_ / "moved";
  // From here a folder held open and the folder at the path are two different directories; b.txt
  // must go by the path.
  std::filesystem::rename(received_dir_, moved);
  std::filesystem::create_directory(received_dir_);
  ASSERT_EQ(upload_file(port(), "b.txt", "second").status, 200);
  EXPECT_EQ(read_received("b.txt"), "second");
  EXPECT_FALSE(std::filesystem::exists(moved / "b.txt"));
  // This time the folder is gone without a replacement, so the third upload has to make it again.
  std::filesystem::remove_all(received_dir_);
  ASSERT_EQ(upload_file(port(), "c.txt", "third").status, 200);
  EXPECT_EQ(read_received("c.txt"), "third");
  auto events = take_events();
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[1].path, (received_dir_ / "b.txt").string());
  EXPECT_EQ(events[2].path, (received_dir_ / "c.txt").string());
  EXPECT_EQ(read_file(moved / "a.txt"), "first");
  std::filesystem::remove_all(moved);
}

TEST_F(UploadTest, UnusableFolderGives500WithAGenericBody) {
  std::filesystem::remove_all(received_dir_);
  // A plain file at the path can neither be opened as a folder nor be replaced by making one.
  write_file(received_dir_, "a file where the folder should be");
  HttpReply reply = upload_file(port(), "a.txt", "abc");
  EXPECT_EQ(reply.status, 500);
  // The reply names no path and no system error.
  EXPECT_EQ(reply.body, "Internal Server Error");
  EXPECT_TRUE(take_events().empty());
  // The server goes on.
  EXPECT_EQ(request(port(), "GET", "/desktop-files").status, 200);
}

TEST_F(UploadTest, WriteFailureGives500AndLeavesNothing) {
  // A file size limit makes the server's writes fail past 1 MiB, as a full disk would. SIGXFSZ
  // keeps its default action (end the process): the server itself must keep it from ending
  // this one.
  const HttpReply reply = [&] {
    // The limit object lives only as long as the lambda, so it covers the upload and not the
    // checks that follow.
    FileSizeLimit limit(1 << 20, SIG_DFL);
    // Three times the limit: the first MiB can be written before a write fails, so there is a
    // partial file to clean up.
    return upload_file(port(), "too-big.bin", std::string(3u << 20, 'b'));
  }();

  EXPECT_EQ(reply.status, 500);
  EXPECT_EQ(reply.body, "Internal Server Error");
  ASSERT_TRUE(wait_idle());
  EXPECT_TRUE(received_names().empty());
  EXPECT_TRUE(take_events().empty());
}

TEST_F(UploadTest, TheProgramsLimitIsTwoGiBOfBody) {
  // Judged on the header: 2147483648 bytes are asked for, one byte more is refused at once.
  const std::string header =
      "POST /upload HTTP/1.1\r\nHost: 127.0.0.1\r\nExpect: 100-continue\r\n"
      "Content-Type: multipart/form-data; boundary=" +
      std::string(BOUNDARY) + "\r\nContent-Length: ";
  {
    // 2147483648 is 2 to the power of 31, one more than a signed 32-bit integer holds, so the
    // length has to be parsed and compared in a wider type. The 100 shows that it was accepted
    // without any body being sent.
    TestClient client(port());
    ASSERT_TRUE(client.send(header + "2147483648\r\n\r\n"));
    auto reply = client.read_reply(std::chrono::seconds(5));
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 100);
  }
  {
    // A new connection, because the first one was left waiting for its body.
    TestClient client(port());
    ASSERT_TRUE(client.send(header + "2147483649\r\n\r\n"));
    auto reply = client.read_reply(std::chrono::seconds(5));
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 413);
  }
  ASSERT_TRUE(wait_idle());
  EXPECT_TRUE(received_names().empty());
  EXPECT_TRUE(take_events().empty());
}

class UploadLimitTest : public ServerTest {
 protected:
  // Small enough for the tests to send whole bodies on both sides of the limit.
  static constexpr std::uint64_t LIMIT = 4096;
  void configure(ServerSettings& s) override { s.max_content_length = LIMIT; }

  // A well-formed body of exactly `size` bytes.
  static std::string body_of_size(std::size_t size) {
    // Measures the form around an empty file, then fills the rest with z. The size must be at
    // least that of the framing, or the unsigned subtraction wraps around.
    std::string framing = form_body({{"file", "f.bin", ""}});
    return form_body({{"file", "f.bin", std::string(size - framing.size(), 'z')}});
  }
  static std::string chunked_upload(const std::string& body, std::size_t chunk) {
    std::string req =
        "POST /upload HTTP/1.1\r\nHost: 127.0.0.1\r\nTransfer-Encoding: chunked\r\n"
        "Content-Type: multipart/form-data; boundary=" +
        std::string(BOUNDARY) + "\r\n\r\n";
    // A body of 4096 bytes in chunks of 1000 becomes four chunks headed 3e8 and a last one of 96
    // bytes headed 60. The chunk size must not be zero, or the loop would never advance.
    for (std::size_t at = 0; at < body.size(); at += chunk) {
      std::string piece = body.substr(at, chunk);
      char size_hex[32];
      std::snprintf(size_hex, sizeof size_hex, "%zx", piece.size());
      req += std::string(size_hex) + "\r\n" + piece + "\r\n";
    }
    return req + "0\r\n\r\n";
  }
};

TEST_F(UploadLimitTest, ExactlyTheLimitIsAcceptedOneByteMoreIsNot) {
  std::string at_limit = body_of_size(LIMIT);
  ASSERT_EQ(at_limit.size(), LIMIT);
  EXPECT_EQ(post(port(), upload_request(at_limit)).status, 200);
  // The chunk size lines make this request longer on the wire than the limit, yet it passes: only
  // the decoded body counts.
  EXPECT_EQ(post(port(), chunked_upload(at_limit, 1000)).status, 200);
  EXPECT_EQ(received_names(), (std::vector<std::string>{"f.bin", "f_1.bin"}));
  // Drops the events of the two accepted uploads, so that the last check sees only what the
  // refused ones put.
  take_events();

  std::string over = body_of_size(LIMIT + 1);
  EXPECT_EQ(post(port(), upload_request(over)).status, 413);
  EXPECT_EQ(post(port(), chunked_upload(over, 1000)).status, 413);
  EXPECT_EQ(received_names(), (std::vector<std::string>{"f.bin", "f_1.bin"}));
  EXPECT_TRUE(take_events().empty());
}

TEST_F(UploadLimitTest, OversizedContentLengthIsRefusedBeforeAnyBodyOrContinue) {
  TestClient client(port());
  ASSERT_TRUE(
      client.send("POST /upload HTTP/1.1\r\nHost: 127.0.0.1\r\nExpect: 100-continue\r\n"
                  "Content-Type: multipart/form-data; boundary=" +
                  std::string(BOUNDARY) + "\r\nContent-Length: 999999999999\r\n\r\n"));
  auto reply = client.read_reply(std::chrono::seconds(5));
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->status, 413);  // not 100: the body is never asked for
  EXPECT_TRUE(client.wait_closed(std::chrono::seconds(5)));
}

TEST_F(UploadLimitTest, ChunkedBodyIsCutOffAsItPassesTheLimit) {
  // The header promises nothing; the body simply keeps coming.
  TestClient client(port());
  // 32768 bytes in 64 chunks of 512: the first eight reach exactly 4096, and the ninth passes the
  // limit.
  std::string req = chunked_upload(body_of_size(LIMIT * 8), 512);
  req.resize(req.size() - 5);  // no last chunk: only the limit can end this request
  // The result is ignored, as the server may refuse and close while the rest is still being sent.
  client.send(req);
  auto reply = client.read_reply(std::chrono::seconds(5));
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->status, 413);
  // Closed by hand, since the client would otherwise stay connected until the end of the test,
  // past the wait for an idle server.
  client.close();
  ASSERT_TRUE(wait_idle());
  EXPECT_TRUE(received_names().empty());
}

}  // namespace
}  // namespace tolvane::test
