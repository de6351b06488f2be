// The memory of what a read of the received folder found taken, and the one thing that may
// end it: an entry leaving the folder.
#include "server/internal/upload/taken_names.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "server/internal/upload/received_file.h"
#include "server/internal/upload/received_folder.h"
#include "tests/support/server_fixture.h"

namespace tolvane::test {
namespace {

using detail::ReceivedFile;
using detail::ReceivedFolder;
using detail::TakenNames;

// A temp folder, held open.
class TempFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string templ = (std::filesystem::temp_directory_path() / "tolvane-tn-XXXXXX").string();
    ASSERT_NE(::mkdtemp(templ.data()), nullptr);
    dir_ = templ;
    dir_fd_ = ::open(dir_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(dir_fd_, 0);
  }
  void TearDown() override {
    ::close(dir_fd_);
    std::filesystem::remove_all(dir_);
  }

  std::filesystem::path dir_;
  int dir_fd_ = -1;
};

class TakenNamesTest : public TempFolderTest {
 protected:
  void SetUp() override {
    TempFolderTest::SetUp();
    if (!HasFatalFailure() && !TakenNames::watchable(dir_fd_))
      GTEST_SKIP() << dir_ << " is on a file system where every copy reads the folder";
  }

  // A read of the folder that counts how often it runs and returns `found`.
  std::function<std::vector<std::uint64_t>()> counted(std::vector<std::uint64_t> found,
                                                      std::function<void()> meanwhile = {}) {
    return [this, found, meanwhile] {
      ++reads_;
      if (meanwhile) meanwhile();
      return found;
    };
  }

  int reads_ = 0;
};

TEST_F(TakenNamesTest, ANameWantedAgainIsNotReadAgainUntilSomethingLeavesTheFolder) {
  write_file(dir_ / "a.txt", "x");
  write_file(dir_ / "b.txt", "x");
  write_file(dir_ / "c.txt", "x");
  TakenNames names(dir_fd_);
  EXPECT_EQ(names.taken("p.jpg", counted({0, 1})), (std::vector<std::uint64_t>{0, 1}));
  names.add("p.jpg", 3);
  names.add("p.jpg", 2);
  names.add("q.jpg", 1);  // never read: nothing to add to
  EXPECT_EQ(names.taken("p.jpg", counted({})), (std::vector<std::uint64_t>{0, 1, 2, 3}));
  EXPECT_EQ(reads_, 1);
  write_file(dir_ / "d.txt", "x");  // an entry added is met by the claim, not the memory
  EXPECT_EQ(names.taken("p.jpg", counted({})).size(), 4u);
  EXPECT_EQ(reads_, 1);

  // Removed, or moved away (out of the folder or within it): read again.
  const std::vector<std::function<void()>> leaving = {
      [&] { std::filesystem::remove(dir_ / "a.txt"); },
      [&] {
        std::filesystem::rename(dir_ / "b.txt",
                                dir_.parent_path() / (dir_.filename().string() + "-b"));
      },
      [&] { std::filesystem::rename(dir_ / "c.txt", dir_ / "c2.txt"); },
  };
  for (std::size_t i = 0; i < leaving.size(); ++i) {
    leaving[i]();
    EXPECT_EQ(names.taken("p.jpg", counted({0})), (std::vector<std::uint64_t>{0})) << i;
    EXPECT_EQ(reads_, static_cast<int>(2 + i)) << i;
  }
  std::filesystem::remove(dir_.parent_path() / (dir_.filename().string() + "-b"));
}

TEST_F(TakenNamesTest, AReadThatAnEntryLeftDuringIsNotKept) {
  write_file(dir_ / "a.txt", "x");
  TakenNames names(dir_fd_);
  names.taken("p.jpg", counted({0}, [&] { std::filesystem::remove(dir_ / "a.txt"); }));
  names.taken("p.jpg", counted({0}));
  names.taken("p.jpg", counted({0}));
  EXPECT_EQ(reads_, 2);
}

TEST_F(TempFolderTest, TheFirstFreeNameIsTakenAgainOnceItsFileIsGone) {
  write_file(dir_ / "photo.jpg", "old");
  write_file(dir_ / "photo_1.jpg", "old");
  ReceivedFolder folder(dir_);
  auto receive = [&] {
    ReceivedFile file(folder);
    file.write("new");
    return file.commit("photo.jpg").name;
  };
  EXPECT_EQ(receive(), "photo_2.jpg");
  EXPECT_EQ(receive(), "photo_3.jpg");
  write_file(dir_ / "photo_4.jpg", "put there by the user meanwhile");
  EXPECT_EQ(receive(), "photo_5.jpg");
  std::filesystem::remove(dir_ / "photo_1.jpg");
  EXPECT_EQ(receive(), "photo_1.jpg");
  EXPECT_EQ(receive(), "photo_6.jpg");
  EXPECT_EQ(read_file(dir_ / "photo_4.jpg"), "put there by the user meanwhile");
}

}  // namespace
}  // namespace tolvane::test
