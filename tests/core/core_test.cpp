#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "app_settings.h"
#include "local_ip.h"

namespace tolvane {
namespace {

namespace fs = std::filesystem;

class TempDir : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/tolvane-core-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    root = tmpl;
  }
  void TearDown() override { fs::remove_all(root); }
  fs::path root;
};

TEST(ServerUrl, EndsWithThePortAndNoSlash) {
  EXPECT_EQ(server_url("192.168.1.20", PORT), "http://192.168.1.20:5050");
  EXPECT_EQ(server_url("127.0.0.1", 5050), "http://127.0.0.1:5050");
}

TEST(ReceivedFolder, IsDownloadsTolvaneReceivedUnderTheHomeFolder) {
  auto folder = received_folder_for_current_user();
  EXPECT_EQ(folder.filename(), "Tolvane_Received");
  EXPECT_EQ(folder.parent_path().filename(), "Downloads");
  EXPECT_TRUE(folder.is_absolute());
}

TEST_F(TempDir, CreatesMissingParentsAndKeepsAnExistingFolder) {
  auto folder = root / "home" / "Downloads" / "Tolvane_Received";
  create_received_folder(folder);
  ASSERT_TRUE(fs::is_directory(folder));
  std::ofstream(folder / "kept.txt") << "x";
  create_received_folder(folder);  // already there: nothing changes
  EXPECT_TRUE(fs::exists(folder / "kept.txt"));
}

TEST_F(TempDir, FailsWithTheFolderAndTheReason) {
  std::ofstream(root / "Downloads") << "a file in the way";
  try {
    create_received_folder(root / "Downloads" / "Tolvane_Received");
    FAIL() << "expected an error";
  } catch (const std::runtime_error& e) {
    std::string what = e.what();
    EXPECT_NE(what.find((root / "Downloads" / "Tolvane_Received").string()), std::string::npos);
    EXPECT_NE(what.find(": "), std::string::npos);
  }
  // A file standing where the folder itself should be.
  std::ofstream(root / "plain") << "x";
  EXPECT_THROW(create_received_folder(root / "plain"), std::runtime_error);
}

TEST(LocalIp, FallsBackToLoopbackWhenTheProbeFails) {
  EXPECT_EQ(get_local_ip("not an address", 80), "127.0.0.1");
  // connect(2) refuses the broadcast address without SO_BROADCAST.
  EXPECT_EQ(get_local_ip("255.255.255.255", 80), "127.0.0.1");
}

TEST(LocalIp, ReportsTheRouteSourceAddress) {
  // Towards loopback the kernel picks 127.0.0.1 as the source; nothing is sent.
  EXPECT_EQ(get_local_ip("127.0.0.1", 9), "127.0.0.1");
  std::string ip = get_local_ip();
  in_addr parsed{};
  EXPECT_EQ(inet_pton(AF_INET, ip.c_str(), &parsed), 1) << ip;
}

TEST(ExecutableFolder, HoldsTheTestBinary) {
  auto folder = executable_folder();
  EXPECT_TRUE(fs::exists(folder / "core_test"));
}

}  // namespace
}  // namespace tolvane
