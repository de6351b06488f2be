// Resumable uploads: an upload that carries an id and is cut off keeps what arrived in a hidden
// partial, GET /upload/<id> tells how much, and a later request sends the rest.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "server/internal/upload/partial_uploads.h"
#include "tests/support/server_fixture.h"

namespace tolvane::test {
namespace {

// Pads the decimal digits of n on the left with 'a' to 32 characters: upload_id(17) is thirty 'a's
// and then "17". The length stays fixed and different numbers give different ids, so a test can
// count up to get fresh ones. n must not be negative, or a minus sign would land in the id.
std::string upload_id(int n) {
  std::string digits = std::to_string(n);
  return std::string(32 - digits.size(), 'a') + digits;
}

// One upload request on an id, as the phone would describe it. Nothing here checks that the
// numbers fit the bytes, so a test can build a request that contradicts itself.
struct Piece {
  std::string id;
  std::uint64_t size = 0;
  std::uint64_t offset = 0;
  // The position in the file where this piece stops, exclusive: offset 60000 with end 120000
  // carries 60000 bytes. Left unset, the piece runs up to size.
  std::optional<std::uint64_t> end;
  std::string filename;
  std::string bytes;  // the file's bytes from offset on
};

// Puts the describing fields before the file part, so the server has read them by the time the
// file's first byte arrives.
std::string piece_request(const Piece& p) {
  std::vector<FormPart> parts = {{"lastModified", std::nullopt, "1622550896789"},
                                 {"uploadId", std::nullopt, p.id},
                                 {"size", std::nullopt, std::to_string(p.size)}};
  // An offset of 0 is sent as no field at all, so requests that start a file also check that a
  // missing offset means the beginning.
  if (p.offset != 0) parts.push_back({"offset", std::nullopt, std::to_string(p.offset)});
  if (p.end) parts.push_back({"end", std::nullopt, std::to_string(*p.end)});
  parts.push_back({"file", p.filename, p.bytes});
  return upload_request(form_body(parts));
}

// Uses a connection of its own for each call, from the address `source` if one is given. The
// result of send() is not checked, because the server may refuse and answer before it has taken
// the whole body; what counts is the reply, and its absence throws.
HttpReply send_piece(std::uint16_t port, const Piece& p, const std::string& source = {}) {
  TestClient client(port, source);
  client.send(piece_request(p));
  auto reply = client.read_reply();
  if (!reply) throw std::runtime_error("no answer to the upload");
  return *reply;
}

// The held number of GET /upload/<id>, or -1 for 404.
std::int64_t held(std::uint16_t port, const std::string& id, bool* done = nullptr) {
  // Asking is a plain request on a separate connection, so it also works while an upload on the
  // same id is still running. On a 404 `done` is left as the caller set it.
  HttpReply reply = request(port, "GET", "/upload/" + id);
  if (reply.status == 404) return -1;
  EXPECT_EQ(reply.status, 200) << reply.body;
  auto json = nlohmann::json::parse(reply.body);
  // A missing "done" counts as false, so the answer for an unfinished upload need not carry it.
  if (done) *done = json.value("done", false);
  return json.at("held").get<std::int64_t>();
}

// For upload answers that report progress: the 409 of a refused piece and the 202 of an accepted
// one that does not end the file.
std::uint64_t held_in_body(const HttpReply& reply) {
  return nlohmann::json::parse(reply.body).at("held").get<std::uint64_t>();
}

// The real server, and uploads cut off on purpose.
class ResumeTest : public ServerTest {
 protected:
  // Sends the request of `p` up to `file_bytes` bytes of its file part from `source`, waits
  // until the server holds the partial, hangs up and waits for the server to see it.
  void send_cut(const Piece& p, std::size_t file_bytes, const std::string& source = {}) {
    // The request is built whole and only a prefix of it is sent, so the server goes on expecting
    // the rest when the connection drops.
    const std::string req = piece_request(p);
    // Length of the closing delimiter that follows the file's bytes: 8 characters around the
    // boundary.
    const std::size_t tail = ("\r\n--" + std::string(BOUNDARY) + "--\r\n").size();
    {
      TestClient client(port(), source);
      // Whole length minus tail minus file bytes is where the file's content starts; file_bytes is
      // added to that. With 0 the cut falls right behind the part's headers. file_bytes must not
      // exceed p.bytes.size(), or part of the closing delimiter would go out too.
      client.send(std::string_view(req).substr(0, req.size() - tail - p.bytes.size() + file_bytes));
      // Hanging up before the server has made the partial could leave nothing to resume. The wait
      // gives up after 1000 tries without failing here; the caller's own checks then show that no
      // partial exists.
      for (int i = 0; i < 1000 && held(port(), p.id) == -1; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // The client is destroyed at the end of the block above, which hangs up. Until the server has
    // noticed, the old request still holds the id and the next one could get a 409.
    ASSERT_TRUE(wait_idle());
  }
};

// The received folder's names but the records of finished uploads.
std::vector<std::string> files_but_records(const std::vector<std::string>& names) {
  std::vector<std::string> out;
  for (const auto& name : names)
    if (name != detail::FINISHED_FOLDER) out.push_back(name);
  return out;
}

// The order of a directory listing is unspecified, so callers should use only the number of names.
std::vector<std::string> partial_files(const std::filesystem::path& dir) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(dir))
    if (detail::is_partial_name(e.path().filename().string())) names.push_back(e.path().filename());
  return names;
}

TEST_F(ResumeTest, ACutAtAnyPointLeavesAPartialThatTheRestCompletes) {
  const std::string content = pattern_bytes(5 * 1024 * 1024 + 7, 4);  // past the writer's blocks
  const std::size_t cuts[] = {0, 1, 70000, 3 * 1024 * 1024 + 5, content.size() - 1};
  int n = 0;
  for (std::size_t cut : cuts) {
    const std::string id = upload_id(++n);
    const std::string name = "video" + std::to_string(n) + ".mp4";
    send_cut({id, content.size(), 0, {}, name, content}, cut);
    // Nothing under a name yet, only the hidden partial; what it holds is at most the bytes
    // sent (a tail that may begin a boundary is held back by the reader).
    EXPECT_EQ(partial_files(received_dir_).size(), 1u) << cut;
    const std::int64_t have = held(port(), id);
    ASSERT_GE(have, 0) << cut;
    EXPECT_LE(static_cast<std::size_t>(have), cut);
    EXPECT_GE(static_cast<std::size_t>(have) + 72, cut);
    EXPECT_TRUE(take_events().empty()) << cut;

    HttpReply reply = send_piece(port(), {id,
                                          content.size(),
                                          static_cast<std::uint64_t>(have),
                                          {},
                                          name,
                                          content.substr(static_cast<std::size_t>(have))});
    EXPECT_EQ(reply.status, 200) << cut;
    EXPECT_EQ(reply.body, "ok");
    EXPECT_TRUE(read_received(name) == content) << cut;
    auto events = take_events();
    ASSERT_EQ(events.size(), 1u) << cut;
    EXPECT_EQ(events[0].name, name);
    EXPECT_EQ(events[0].size, content.size());
    EXPECT_TRUE(partial_files(received_dir_).empty()) << cut;
    // The phone whose "ok" went missing asks again and learns the file is saved.
    bool done = false;
    EXPECT_EQ(held(port(), id, &done), static_cast<std::int64_t>(content.size()));
    EXPECT_TRUE(done);
    EXPECT_EQ(send_piece(port(), {id, content.size(), 0, {}, name, content}).status, 409);
  }
  EXPECT_EQ(files_but_records(received_names()).size(), std::size(cuts));  // each file once
}

TEST_F(ResumeTest, APartialOutlivesARestartAndExpiresADayAfterItsLastByte) {
  const std::string content = pattern_bytes(200000, 5);
  const std::string id = upload_id(1), old_id = upload_id(2);
  send_cut({id, content.size(), 0, {}, "a.bin", content}, 100000);
  send_cut({old_id, content.size(), 0, {}, "b.bin", content}, 100000);
  // Taken before the restart, to show later that the number itself survives and not just the file.
  const std::int64_t have = held(port(), id);
  ASSERT_GT(have, 0);

  // One partial's last byte was 25 hours ago; the start-up removes it and keeps the other.
  const auto old_path = received_dir_ / detail::partial_name(old_id, content.size());
  // The access time stays as it is; only the modification time, which marks the last byte's
  // arrival, goes back 25 hours, one hour past the day a partial may live.
  const timespec long_ago[2] = {{0, UTIME_OMIT}, {::time(nullptr) - 25 * 3600, 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, old_path.c_str(), long_ago, 0), 0);
  restart_server();
  EXPECT_FALSE(std::filesystem::exists(old_path));
  EXPECT_EQ(held(port(), old_id), -1);
  EXPECT_EQ(held(port(), id), have);

  EXPECT_EQ(send_piece(port(), {id,
                                content.size(),
                                static_cast<std::uint64_t>(have),
                                {},
                                "a.bin",
                                content.substr(static_cast<std::size_t>(have))})
                .status,
            200);
  EXPECT_TRUE(read_received("a.bin") == content);

  // A partial that expires while the server runs is gone at the next question too.
  send_cut({old_id, content.size(), 0, {}, "b.bin", content}, 100000);
  // The same path serves again, because a partial's name depends only on its id and size, and both
  // are unchanged.
  ASSERT_EQ(::utimensat(AT_FDCWD, old_path.c_str(), long_ago, 0), 0);
  // This request must come before the check of the path: no restart cleans up here, so it is the
  // question that makes the server drop the expired partial.
  EXPECT_EQ(held(port(), old_id), -1);
  EXPECT_FALSE(std::filesystem::exists(old_path));
}

TEST_F(ResumeTest, AWrongOffsetOrASecondLiveRequestGets409WithTheHeldNumber) {
  const std::string content = pattern_bytes(300000, 6);
  const std::string id = upload_id(1);
  send_cut({id, content.size(), 0, {}, "c.bin", content}, 150000);
  const auto have = static_cast<std::uint64_t>(held(port(), id));
  for (std::uint64_t wrong : {std::uint64_t{0}, have - 1, have + 1}) {
    HttpReply reply = send_piece(
        port(),
        {id, content.size(), wrong, {}, "c.bin", content.substr(static_cast<std::size_t>(wrong))});
    EXPECT_EQ(reply.status, 409) << wrong;
    EXPECT_EQ(held_in_body(reply), have) << wrong;
  }
  EXPECT_EQ(send_piece(port(), {upload_id(9), 10, 5, {}, "x", "67890"}).status, 409);

  // A request under way holds the id against another at an offset of its own: the loser gets
  // the held number, and the live one goes on.
  const Piece rest{id, content.size(), have, {}, "c.bin", content.substr(have)};
  const std::string req = piece_request(rest);
  TestClient first(port());
  ASSERT_TRUE(first.send(std::string_view(req).substr(0, req.size() - 1000)));
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  const Piece other{id, content.size(), have + 1000, {}, "c.bin", content.substr(have + 1000)};
  HttpReply lost = send_piece(port(), other);
  EXPECT_EQ(lost.status, 409);
  EXPECT_GE(held_in_body(lost), have);
  ASSERT_TRUE(first.send(std::string_view(req).substr(req.size() - 1000)));
  auto reply = first.read_reply();
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->status, 200);
  EXPECT_TRUE(read_received("c.bin") == content);
  EXPECT_EQ(take_events().size(), 1u);
}

TEST_F(ResumeTest, TheSameRequestSentAgainTakesOverFromTheOneUnderWay) {
  // A browser sends a request again by itself when its connection broke: the new one replaces
  // the old one's bytes from where both began.
  const std::string content = pattern_bytes(300000, 10);
  const std::string id = upload_id(1);
  ASSERT_EQ(send_piece(port(), {id, content.size(), 0, 100000, "s.bin", content.substr(0, 100000)})
                .status,
            202);
  const Piece rest{id, content.size(), 100000, {}, "s.bin", content.substr(100000)};
  const std::string req = piece_request(rest);
  TestClient first(port());
  ASSERT_TRUE(first.send(std::string_view(req).substr(0, req.size() - 50000)));
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_EQ(send_piece(port(), rest).status, 200);
  EXPECT_TRUE(first.wait_closed(std::chrono::seconds(5)));
  EXPECT_TRUE(read_received("s.bin") == content);
  EXPECT_EQ(take_events().size(), 1u);
}

TEST_F(ResumeTest, TheNewestRequestOnAnIdTakesOverFromOneOnAHalfDeadLink) {
  const std::string content = pattern_bytes(300000, 9);
  const std::string id = upload_id(1);
  const Piece whole{id, content.size(), 0, {}, "d.bin", content};
  const std::string req = piece_request(whole);
  // The phone's old connection: its side died, the desktop's stays open and silent.
  TestClient half_dead(port());
  ASSERT_TRUE(half_dead.send(std::string_view(req).substr(0, 100000)));
  while (held(port(), id) == -1) std::this_thread::sleep_for(std::chrono::milliseconds(2));
  std::this_thread::sleep_for(detail::PartialUploads::QUIET + std::chrono::milliseconds(300));

  // Asked, the desktop cuts the quiet request off and counts every byte it brought; the rest
  // sent from there is taken at once.
  const auto have = static_cast<std::uint64_t>(held(port(), id));
  EXPECT_GT(have, 90000u);
  EXPECT_TRUE(half_dead.wait_closed(std::chrono::seconds(5)));
  EXPECT_EQ(
      send_piece(port(), {id, content.size(), have, {}, "d.bin", content.substr(have)}).status,
      200);
  EXPECT_TRUE(read_received("d.bin") == content);
  EXPECT_EQ(take_events().size(), 1u);
}

TEST_F(ResumeTest, ARemovedUploadIsDroppedAtOnceOrWhenItsRequestEnds) {
  const std::string content = pattern_bytes(300000, 8);
  const std::string idle = upload_id(1), live = upload_id(2);
  send_cut({idle, content.size(), 0, {}, "a.bin", content}, 100000);
  EXPECT_EQ(request(port(), "DELETE", "/upload/" + idle).status, 204);
  EXPECT_EQ(held(port(), idle), -1);

  const std::string req = piece_request({live, content.size(), 0, {}, "b.bin", content});
  {
    TestClient client(port());
    ASSERT_TRUE(client.send(std::string_view(req).substr(0, 200000)));
    while (held(port(), live) == -1) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    // The client is still connected here, so the 204 arrives while the upload runs. The partial is
    // checked only after the hang-up, once the server is idle.
    EXPECT_EQ(request(port(), "DELETE", "/upload/" + live).status, 204);
  }
  ASSERT_TRUE(wait_idle());
  EXPECT_EQ(held(port(), live), -1);
  EXPECT_TRUE(received_names().empty());
}

TEST_F(ResumeTest, SizesThatDoNotAddUpGet400AndLeaveNothing) {
  struct Case {
    const char* why;
    Piece piece;
  };
  // The values follow the order of Piece: id, size, offset, end, filename, bytes. In the third
  // case the piece should stop at 4 but brings 6 bytes.
  const Case cases[] = {
      {"more bytes than declared", {upload_id(1), 10, 0, {}, "a", "0123456789ab"}},
      {"fewer bytes than declared", {upload_id(2), 10, 0, {}, "a", "01234567"}},
      {"more than the piece's end", {upload_id(3), 10, 0, 4, "a", "012345"}},
      {"fewer than the piece's end", {upload_id(4), 10, 0, 6, "a", "0123"}},
      {"an end past the size", {upload_id(5), 10, 0, 12, "a", "0123456789"}},
      {"no size", {upload_id(6), 0, 0, {}, "a", ""}},
      {"a malformed id", {"ABCDEF", 3, 0, {}, "a", "abc"}},
  };
  for (const auto& c : cases) {
    std::string req = piece_request(c.piece);
    // piece_request() writes a size field for any piece, even for size 0, so the request without
    // one is put together by hand. The string_view makes this a comparison of text, not of
    // pointers.
    if (std::string_view(c.why) == "no size") {
      req = upload_request(form_body({{"uploadId", std::nullopt, c.piece.id}, {"file", "a", "x"}}));
    }
    TestClient client(port());
    client.send(req);
    auto reply = client.read_reply();
    ASSERT_TRUE(reply) << c.why;
    EXPECT_EQ(reply->status, 400) << c.why;
    // A refused piece must not leave a partial that a later request could resume.
    EXPECT_EQ(held(port(), c.piece.id), -1) << c.why;
  }
  EXPECT_TRUE(received_names().empty());
  EXPECT_TRUE(take_events().empty());
}

class ResumePiecesTest : public ServerTest {
 protected:
  // 65536 bytes for the whole body, so the form's fields and delimiters count along with the
  // file's bytes.
  void configure(ServerSettings& s) override { s.max_content_length = 64 * 1024; }
};

TEST_F(ResumePiecesTest, AFileLargerThanTheBodyLimitArrivesInPiecesOfOneId) {
  const std::string content = pattern_bytes(150000, 7);
  const std::string id = upload_id(1);
  // Whole, it does not fit one request.
  EXPECT_EQ(send_piece(port(), {upload_id(2), content.size(), 0, {}, "big.bin", content}).status,
            413);
  std::uint64_t at = 0;
  int requests = 0;
  while (at < content.size()) {
    const std::uint64_t end = std::min<std::uint64_t>(content.size(), at + 60000);
    HttpReply reply =
        send_piece(port(), {id, content.size(), at, end, "big.bin", content.substr(at, end - at)});
    ++requests;
    if (end < content.size()) {
      ASSERT_EQ(reply.status, 202) << reply.body;
      EXPECT_EQ(held_in_body(reply), end);
      EXPECT_TRUE(take_events().empty());
    } else {
      ASSERT_EQ(reply.status, 200);
    }
    at = end;
  }
  EXPECT_EQ(requests, 3);
  EXPECT_EQ(files_but_records(received_names()), std::vector<std::string>{"big.bin"});
  EXPECT_TRUE(read_received("big.bin") == content);
  EXPECT_EQ(take_events().size(), 1u);
}

TEST_F(ResumeTest, PartialsAreCappedPerAddressAndInAllOldestFirst) {
  const auto cut_from = [&](const std::string& source, const std::string& id) {
    send_cut({id, 10, 0, {}, "p", "0123456789"}, 5, source);
  };
  int n = 0;
  for (int i = 0; i < 17; ++i) cut_from("127.0.0.2", upload_id(++n));
  EXPECT_EQ(partial_files(received_dir_).size(), detail::PartialUploads::MAX_PER_ADDRESS);
  EXPECT_EQ(held(port(), upload_id(1)), -1);  // the oldest of that address went
  EXPECT_GE(held(port(), upload_id(2)), 0);
  EXPECT_GE(held(port(), upload_id(17)), 0);

  // From 16 more addresses, 16 each: 272 in all, so the 16 oldest go.
  for (int a = 3; a <= 18; ++a) {
    for (int i = 0; i < 16; ++i) cut_from("127.0.0." + std::to_string(a), upload_id(++n));
  }
  // Every address then holds as many: each of the 16 fullest gives up its oldest in turn.
  EXPECT_EQ(partial_files(received_dir_).size(), detail::PartialUploads::MAX_IN_ALL);
  for (int first = 2; first < 2 + 16 * 16; first += 16) {
    EXPECT_EQ(held(port(), upload_id(first)), -1) << first;
    EXPECT_GE(held(port(), upload_id(first + 1)), 0) << first;
  }
  EXPECT_GE(held(port(), upload_id(n)), 0);
}

TEST_F(ResumeTest, AFloodFromManyAddressesNeverPushesOutAPartialWithBytes) {
  const std::string content = pattern_bytes(200000, 3);
  const std::string phone = upload_id(1);
  send_cut({phone, content.size(), 0, {}, "photo.jpg", content}, 99700, "127.0.0.2");
  const std::int64_t have = held(port(), phone);
  ASSERT_GT(have, 99000);
  struct Case {
    const char* what;
    std::uint64_t end;  // each flooding piece's bytes
  };
  int n = 1;
  for (const Case c : {Case{"empty partials", 0}, Case{"partials of one byte", 1}}) {
    for (int a = 3; a < 3 + 17; ++a) {
      for (std::size_t i = 0; i < detail::PartialUploads::MAX_PER_ADDRESS; ++i) {
        const Piece flood{upload_id(++n), 1000, 0, c.end, "x", std::string(c.end, 'x')};
        EXPECT_EQ(send_piece(port(), flood, "127.0.0." + std::to_string(a)).status, 202);
      }
    }
    EXPECT_EQ(held(port(), phone), have) << c.what;
  }
  EXPECT_EQ(partial_files(received_dir_).size(), detail::PartialUploads::MAX_IN_ALL);
  EXPECT_EQ(send_piece(port(), {phone,
                                content.size(),
                                static_cast<std::uint64_t>(have),
                                {},
                                "photo.jpg",
                                content.substr(static_cast<std::size_t>(have))})
                .status,
            200);
  EXPECT_TRUE(read_received("photo.jpg") == content);
}

TEST_F(ResumeTest, AFinishedUploadIsRememberedAcrossARestartAndAFlood) {
  const std::string content = pattern_bytes(100000, 2);
  const std::string id = upload_id(1);
  ASSERT_EQ(send_piece(port(), {id, content.size(), 0, {}, "fin.jpg", content}).status, 200);
  const auto is_saved = [&](const char* when) {
    HttpReply reply = request(port(), "GET", "/upload/" + id);
    ASSERT_EQ(reply.status, 200) << when;
    const auto json = nlohmann::json::parse(reply.body);
    EXPECT_EQ(json.value("held", 0u), content.size()) << when;
    EXPECT_TRUE(json.value("done", false)) << when;
    EXPECT_EQ(json.value("name", ""), "fin.jpg") << when;
    // The phone whose "ok" was lost sends it all again: told it is saved, no second copy.
    reply = send_piece(port(), {id, content.size(), 0, {}, "fin.jpg", content});
    EXPECT_EQ(reply.status, 409) << when;
    EXPECT_EQ(nlohmann::json::parse(reply.body).value("name", ""), "fin.jpg") << when;
  };
  restart_server();
  is_saved("after a restart");

  // Many other finished uploads from 16 addresses push nothing out.
  std::vector<std::thread> flooders;
  for (int a = 0; a < 16; ++a) {
    flooders.emplace_back([this, a] {
      for (int i = 0; i < 66; ++i) {
        const Piece p{upload_id(1000 + a * 100 + i), 1, 0, {}, "z", "z"};
        EXPECT_EQ(send_piece(port(), p, "127.0.0." + std::to_string(a + 2)).status, 200);
      }
    });
  }
  for (auto& t : flooders) t.join();
  is_saved("after a flood");
  EXPECT_FALSE(std::filesystem::exists(received_dir_ / "fin_1.jpg"));

  // A day after the file was saved its record goes, and the id is unknown again.
  const auto record = received_dir_ / detail::FINISHED_FOLDER / id;
  const timespec long_ago[2] = {{0, UTIME_OMIT}, {::time(nullptr) - 25 * 3600, 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, record.c_str(), long_ago, 0), 0);
  EXPECT_EQ(held(port(), id), -1);
  EXPECT_FALSE(std::filesystem::exists(record));
}

TEST_F(ResumeTest, ARefusedPieceKeepsWhatEarlierAnswersTold) {
  const std::string content = pattern_bytes(300000, 4);
  struct Case {
    const char* why;
    std::string tail;  // what the refused piece sends after its fields
  };
  const Case cases[] = {
      {"more bytes than the piece's end", content.substr(100000, 100001)},
      {"fewer bytes than the piece's end", content.substr(100000, 50000)},
  };
  int n = 0;
  for (const auto& c : cases) {
    const std::string id = upload_id(++n);
    // The first piece is answered 202: its bytes are held.
    ASSERT_EQ(
        send_piece(port(), {id, content.size(), 0, 100000, "r.bin", content.substr(0, 100000)})
            .status,
        202)
        << c.why;
    EXPECT_EQ(send_piece(port(), {id, content.size(), 100000, 200000, "r.bin", c.tail}).status, 400)
        << c.why;
    EXPECT_EQ(held(port(), id), 100000) << c.why;
  }
}

TEST_F(ResumeTest, NoReceivedFileIsEverNamedLikeTheProgramsOwnFiles) {
  // A name in the style of a temp file, the exact name of a partial, and the first one again in
  // capitals, which must be treated alike.
  const std::string own[] = {".tolvane-abc123.part", detail::partial_name(upload_id(1), 3),
                             ".TOLVANE-abc123.part"};
  for (const auto& name : own) {
    HttpReply reply = upload_file(port(), name, "mine");
    EXPECT_EQ(reply.status, 200) << name;
    auto events = take_events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, "_" + name);
  }
  const auto before = received_names();
  // The start-up clears away leftovers by their names. The underscore in front keeps these
  // received files from being taken for such leftovers.
  restart_server();
  EXPECT_EQ(received_names(), before);
  for (const auto& name : own) EXPECT_EQ(read_received("_" + name), "mine") << name;
}

}  // namespace
}  // namespace tolvane::test
