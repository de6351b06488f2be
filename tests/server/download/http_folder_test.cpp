// A shared folder: listed with its file count and size, downloaded as "<name>.zip" of its tree
// (relative paths, empty folders kept), links that lead outside left out with a log line, and
// gone from the list once the folder is.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/support/command_output.h"
#include "tests/support/file_modes_bind.h"
#include "tests/support/server_fixture.h"

namespace tolvane::test {
namespace {

namespace fs = std::filesystem;

class FolderTest : public ServerTest {
 protected:
  void SetUp() override {
    // The listener thread starts in SetUp: it and every connection thread inherit this, so
    // that a file of mode 000 cannot be read by the server even when the test runs as root.
    FileModesBind modes;
    ServerTest::SetUp();
    modes.restore();
    album_ = shared_dir_ / "Album";
    fs::create_directories(album_ / "sub" / "deeper");
    fs::create_directories(album_ / "empty");
    write_file(album_ / "a.jpg", pattern_bytes(300000, 1));
    write_file(album_ / "Grüße.txt", "hallo");
    write_file(album_ / "..\\evil.txt", "stays inside");  // a Windows path in one name
    write_file(album_ / "sub" / "b.txt", "bee");
    write_file(album_ / "sub" / "deeper" / "c.bin", pattern_bytes(5000, 2));
    write_file(shared_dir_ / "secret.txt", "outside the folder");
    fs::create_symlink("a.jpg", album_ / "link_in");                      // kept, as a.jpg's bytes
    fs::create_symlink(shared_dir_ / "secret.txt", album_ / "link_out");  // left out
    fs::create_symlink("sub", album_ / "link_dir");                       // left out: could loop
    write_file(album_ / "locked.txt", "no one may read this");
    fs::permissions(album_ / "locked.txt", fs::perms::none);  // left out
    fs::create_directories(album_ / "private");
    write_file(album_ / "private" / "inside.txt", "x");
    fs::permissions(album_ / "private", fs::perms::none);  // left out, whole
    token_ = "folder-token";
    shares_.add(token_, album_.string(), "Album", true);
  }
  nlohmann::json report(const fs::path& zip, const fs::path& into) {
    return nlohmann::json::parse(
        command_output("python3 " TOLVANE_ZIP_CHECK " " + zip.string() + " " + into.string()),
        nullptr, false);
  }
  fs::path save(const HttpReply& reply, const std::string& name) {
    const fs::path zip = root_ / name;
    write_file(zip, reply.body);
    return zip;
  }
  fs::path album_;
  std::string token_;
};

TEST_F(FolderTest, ListedAsOneEntryWithItsCountAndSize) {
  const auto list = nlohmann::json::parse(request(port(), "GET", "/desktop-files").body);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0]["token"], token_);
  EXPECT_EQ(list[0]["name"], "Album");
  EXPECT_EQ(list[0]["kind"], "folder");
  EXPECT_EQ(list[0]["count"], 6);          // a.jpg, Grüße.txt, ..\evil.txt, link_in, b.txt, c.bin
  EXPECT_EQ(list[0]["size"], "590.8 KB");  // 300000 twice, 5 + 12 + 3 + 5000 bytes
}

TEST_F(FolderTest, DownloadsAsOneZipOfItsTree) {
  const HttpReply reply = request(port(), "GET", "/download/" + token_);
  ASSERT_EQ(reply.status, 200);
  EXPECT_EQ(reply.header("content-type"), "application/zip");
  EXPECT_NE(reply.header("content-disposition").find("filename=\"Album.zip\""), std::string::npos);
  const fs::path zip = save(reply, "Album.zip");
  const auto r = report(zip, root_ / "out");
  ASSERT_FALSE(r.is_discarded());
  EXPECT_TRUE(r["bad"].is_null());
  std::vector<std::string> names;
  for (const auto& m : r["members"]) names.push_back(m["name"]);
  EXPECT_EQ(names,
            (std::vector<std::string>{".._evil.txt", "Grüße.txt", "a.jpg", "link_in", "empty/",
                                      "sub/", "sub/b.txt", "sub/deeper/", "sub/deeper/c.bin"}));
  const fs::path out = root_ / "out";
  EXPECT_EQ(read_file(out / "a.jpg"), read_file(album_ / "a.jpg"));
  EXPECT_EQ(read_file(out / "link_in"), read_file(album_ / "a.jpg"));
  EXPECT_EQ(read_file(out / "sub" / "deeper" / "c.bin"), read_file(album_ / "sub/deeper/c.bin"));
  EXPECT_EQ(read_file(out / ".._evil.txt"), "stays inside");
  EXPECT_TRUE(fs::is_directory(out / "empty"));
  EXPECT_EQ(command_output("unzip -tqq " + zip.string() + " && echo ok"), "ok\n");

  // One download line, and a line for each thing left out, saying why.
  const auto events = take_events();
  ASSERT_EQ(events.size(), 5u);
  EXPECT_EQ(events[0].direction, TransferDirection::Download);
  EXPECT_EQ(events[0].name, "Album.zip");
  struct Want {
    const char* name;
    const char* reason;
  };
  const Want left_out[] = {{"link_dir", "a link to a folder"},
                           {"link_out", "a link that leads outside the folder"},
                           {"locked.txt", "cannot be read"},
                           {"private/", "cannot be read"}};
  for (std::size_t i = 0; i < std::size(left_out); ++i) {
    EXPECT_EQ(events[i + 1].direction, TransferDirection::LeftOut);
    EXPECT_EQ(events[i + 1].name, left_out[i].name);
    EXPECT_EQ(events[i + 1].reason, left_out[i].reason);
  }
}

TEST_F(FolderTest, InSaveAllTheFolderKeepsItsName) {
  fs::create_directories(shared_dir_ / "other");
  write_file(shared_dir_ / "other" / "Album", "a file of the same name");
  shares_.add("file-token", (shared_dir_ / "other" / "Album").string(), "Album");
  const HttpReply reply = request(port(), "GET", "/download-all");
  ASSERT_EQ(reply.status, 200);
  const auto r = report(save(reply, "all.zip"), root_ / "out");
  ASSERT_FALSE(r.is_discarded());
  EXPECT_TRUE(r["bad"].is_null());
  ASSERT_EQ(r["members"].size(), 11u);  // the folder, its nine, the file
  EXPECT_EQ(r["members"][0]["name"], "Album/");
  EXPECT_EQ(r["members"][7]["name"], "Album/sub/b.txt");
  EXPECT_EQ(r["members"][10]["name"], "Album_1");  // the file, under a distinct name
  EXPECT_EQ(read_file(root_ / "out" / "Album" / "sub" / "b.txt"), "bee");
}

TEST_F(FolderTest, AFolderRemovedWhileSharedLeavesTheList) {
  fs::remove_all(album_);
  EXPECT_EQ(request(port(), "GET", "/desktop-files").body, "[]");
  EXPECT_EQ(request(port(), "GET", "/download/" + token_).status, 404);
  EXPECT_EQ(request(port(), "GET", "/download-all").status, 404);
  // A file where the folder was is not the folder shared.
  write_file(album_, "a file now");
  EXPECT_EQ(request(port(), "GET", "/desktop-files").body, "[]");
  EXPECT_EQ(request(port(), "GET", "/download/" + token_).status, 404);
}

}  // namespace
}  // namespace tolvane::test
