// The temp file behind an upload, on both of its paths: O_TMPFILE and the hidden named temp.
#include "server/internal/upload/received_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "server/internal/upload/stale_temps.h"
#include "tests/support/server_fixture.h"

namespace tolvane::test {
namespace {

using detail::ReceivedFile;

// Every test body runs once per TempKind, so both ways of holding the unfinished bytes have to
// meet the same expectations, each run in a folder of its own.
class ReceivedFileTest : public ::testing::TestWithParam<ReceivedFile::TempKind> {
 protected:
  void SetUp() override {
    std::string templ = (std::filesystem::temp_directory_path() / "tolvane-rf-XXXXXX").string();
    // mkdtemp replaces the X's inside templ itself, so the real folder name exists only after this
    // call and dir_ has to be set from templ below it.
    ASSERT_NE(::mkdtemp(templ.data()), nullptr);
    dir_ = templ;
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  // The folder's entries, hidden ones included. They are sorted because directory_iterator
  // promises no order and the tests compare whole lists.
  std::vector<std::string> names() const {
    std::vector<std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(dir_))
      out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
  }

  std::filesystem::path dir_;
};

TEST_P(ReceivedFileTest, CommitNamesTheFileWithEveryByte) {
  // Takes the name first, so that commit("a.txt") has to fall back to "a_1.txt" instead of
  // replacing this file.
  write_file(dir_ / "a.txt", "taken");
  std::string content = pattern_bytes(20 * 1024 * 1024 + 3, 5);  // past a writeback step
  {
    ReceivedFile file(dir_, GetParam());
    // Twenty pieces of 1 MiB and a last one of 3 bytes, since substr clips the count at the end of
    // the content.
    for (std::size_t at = 0; at < content.size(); at += 1 << 20)
      file.write(std::string_view(content).substr(at, 1 << 20));
    auto saved = file.commit("a.txt");
    EXPECT_EQ(saved.name, "a_1.txt");
    EXPECT_EQ(saved.path, dir_ / "a_1.txt");
    EXPECT_EQ(saved.size, content.size());
  }
  EXPECT_EQ(names(), (std::vector<std::string>{"a.txt", "a_1.txt"}));
  // Compared inside EXPECT_TRUE so that a mismatch does not print 20 MiB of bytes, as EXPECT_EQ
  // would try to.
  EXPECT_TRUE(read_file(dir_ / "a_1.txt") == content);
  EXPECT_EQ(read_file(dir_ / "a.txt"), "taken");
  // An ordinary file for the desktop user, not a private 0600 temp.
  mode_t mask = ::umask(0);
  ::umask(mask);
  struct stat st {};
  ASSERT_EQ(::stat((dir_ / "a_1.txt").c_str(), &st), 0);
  // The umask can only be read by setting it, hence the two calls above. With a mask of 022 the
  // mode expected is 0644; with 077 it is 0600.
  EXPECT_EQ(st.st_mode & 0777, 0644u & ~mask);
}

TEST_P(ReceivedFileTest, UncommittedLeavesNothing) {
  {
    ReceivedFile file(dir_, GetParam());
    file.write("partial");
  }
  // Checked after the scope has closed, because it is the destructor of an uncommitted file that
  // must leave the folder empty.
  EXPECT_TRUE(names().empty());
}

TEST_P(ReceivedFileTest, AMissingFolderIsMadeAgainWithItsParents) {
  {
    // None of these three folders exists yet; once commit has returned, all of them must.
    ReceivedFile file(dir_ / "home" / "Downloads" / "Tolvane_Received", GetParam());
    file.write("abc");
    EXPECT_EQ(file.commit("a.txt").path,
              dir_ / "home" / "Downloads" / "Tolvane_Received" / "a.txt");
  }
  EXPECT_EQ(read_file(dir_ / "home" / "Downloads" / "Tolvane_Received" / "a.txt"), "abc");
  write_file(dir_ / "plain", "a file where the folder should be");
  // A regular file stands where the folder should be, so the constructor itself must throw instead
  // of leaving the error to a later write or commit.
  EXPECT_THROW(ReceivedFile(dir_ / "plain", GetParam()), std::system_error);
}

INSTANTIATE_TEST_SUITE_P(BothTemps, ReceivedFileTest,
                         ::testing::Values(ReceivedFile::TempKind::Unnamed,
                                           ReceivedFile::TempKind::Hidden));

TEST(ReceivedFileKinds, HiddenTempIsTheOnlyThingVisibleWhileWriting) {
  std::string templ = (std::filesystem::temp_directory_path() / "tolvane-rf-XXXXXX").string();
  ASSERT_NE(::mkdtemp(templ.data()), nullptr);
  std::filesystem::path dir = templ;
  {
    ReceivedFile unnamed(dir);
    EXPECT_EQ(unnamed.kind(), ReceivedFile::TempKind::Unnamed);  // this file system has O_TMPFILE
    // Both files are open at once. The unnamed one has no directory entry, so the single name
    // found below must belong to this one.
    ReceivedFile hidden(dir, ReceivedFile::TempKind::Hidden);
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir))
      names.push_back(e.path().filename().string());
    ASSERT_EQ(names.size(), 1u);
    EXPECT_TRUE(names[0].starts_with(".tolvane-") && names[0].ends_with(".part")) << names[0];
  }
  // Neither file was committed, so destroying them must also take away the hidden name seen above.
  EXPECT_TRUE(std::filesystem::is_empty(dir));
  std::filesystem::remove_all(dir);
}

TEST(StaleTemps, OnlyTheTempsOfAKilledRunAreRemoved) {
  std::string templ = (std::filesystem::temp_directory_path() / "tolvane-rf-XXXXXX").string();
  ASSERT_NE(::mkdtemp(templ.data()), nullptr);
  std::filesystem::path dir = templ;
  // A sibling of the folder, tied to it only by the symlink made below. Reading it at the end
  // shows that the cleanup did not reach through the link.
  const std::filesystem::path outside = dir.string() + "-outside";
  write_file(outside, "not in the folder");
  write_file(dir / ".tolvane-abc123.part", "left by a killed run");
  // Size does not matter: an empty leftover goes too, and with the one above it makes up the 2
  // expected from remove_stale_temps.
  write_file(dir / ".tolvane-zz99zz.part", "");
  // Names close to the pattern belong to someone else.
  const std::vector<std::string> kept = {
      ".tolvane-ABC123.part",      // upper case is never generated
      ".tolvane-abc12.part",       // five characters
      ".tolvane-abc1234.part",     // seven
      "tolvane-abc123.part",       // not hidden
      ".tolvane-abc123.part.txt",  // another extension
      ".tolvane-abc-12.part",      // a character outside [a-z0-9]
      "photo.jpg",
  };
  for (const auto& name : kept) write_file(dir / name, "keep");
  std::filesystem::create_directory(dir / ".tolvane-dir000.part");  // a folder is not ours
  // The name fits the pattern, but this is a link and not a regular file, so it must stay.
  std::filesystem::create_symlink(outside, dir / ".tolvane-link00.part");

  {
    ReceivedFile live(dir, ReceivedFile::TempKind::Hidden);  // an upload in progress
    live.write("still arriving");
    // The live upload has a hidden temp in this folder too, yet the count must stay at 2. The
    // commit that follows shows that its name and data survived the cleanup.
    EXPECT_EQ(detail::remove_stale_temps(dir), 2u);
    auto saved = live.commit("live.txt");
    EXPECT_EQ(read_file(saved.path), "still arriving");
  }
  std::vector<std::string> left;
  for (const auto& e : std::filesystem::directory_iterator(dir))
    left.push_back(e.path().filename().string());
  std::sort(left.begin(), left.end());
  std::vector<std::string> want = kept;
  want.insert(want.end(), {".tolvane-dir000.part", ".tolvane-link00.part", "live.txt"});
  std::sort(want.begin(), want.end());
  EXPECT_EQ(left, want);
  EXPECT_EQ(read_file(outside), "not in the folder");
  std::filesystem::remove_all(dir);
  std::filesystem::remove(outside);
}

TEST(StaleTemps, TheServerRemovesThemWhenItStarts) {
  std::string templ = (std::filesystem::temp_directory_path() / "tolvane-rf-XXXXXX").string();
  ASSERT_NE(::mkdtemp(templ.data()), nullptr);
  std::filesystem::path dir = templ;
  write_file(dir / ".tolvane-0a1b2c.part", "left by a killed run");
  write_file(dir / "kept.txt", "keep");
  {
    ShareRegistry shares;
    TransferEvents events;
    ServerSettings settings;
    settings.bind_address = "127.0.0.1";
    settings.port = 0;
    settings.upload_dir = dir;
    // start() is not called: constructing the server must be enough to clear the leftover, while
    // the ordinary file beside it stays.
    HttpServer server(settings, shares, events);
  }
  EXPECT_FALSE(std::filesystem::exists(dir / ".tolvane-0a1b2c.part"));
  EXPECT_EQ(read_file(dir / "kept.txt"), "keep");
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace tolvane::test
