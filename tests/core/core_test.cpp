#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <pwd.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>

#include "core/constants.h"
#include "core/download_folder.h"
#include "core/net/local_ip.h"
#include "core/paths.h"
#include "core/server_url.h"

namespace tolvane::test {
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

TEST(ReceivedFolder, IsTolvaneReceivedInTheDownloadFolder) {
  auto folder = received_folder_for_current_user();
  EXPECT_EQ(folder.filename(), "Tolvane_Received");
  EXPECT_EQ(folder.parent_path(), download_folder_for_current_user());
  EXPECT_TRUE(folder.is_absolute());
}

// Sets HOME (or unsets it, for nullptr) for one test and puts the old value back.
class HomeVariable {
 public:
  explicit HomeVariable(const char* value) {
    if (const char* old = std::getenv("HOME")) old_ = old;
    if (value)
      ::setenv("HOME", value, 1);
    else
      ::unsetenv("HOME");
  }
  ~HomeVariable() {
    if (old_)
      ::setenv("HOME", old_->c_str(), 1);
    else
      ::unsetenv("HOME");
  }
  HomeVariable(const HomeVariable&) = delete;
  HomeVariable& operator=(const HomeVariable&) = delete;

 private:
  std::optional<std::string> old_;
};

fs::path account_home() {
  passwd* entry = getpwuid(getuid());
  return entry ? fs::path(entry->pw_dir) : fs::path();
}

TEST_F(TempDir, HomeComesFromTheVariableWhenItIsAbsolute) {
  // Only HOME counts here: the account's xdg settings would name another download folder.
  ::unsetenv("XDG_CONFIG_HOME");
  ::unsetenv("XDG_DOWNLOAD_DIR");
  {
    HomeVariable home(root.c_str());
    EXPECT_EQ(received_folder_for_current_user(), root / "Downloads" / "Tolvane_Received");
  }
  // Unset, empty or relative: the user database decides.
  for (const char* value : {static_cast<const char*>(nullptr), "", "relative/home"}) {
    HomeVariable home(value);
    EXPECT_EQ(home_folder(), account_home()) << (value ? value : "(unset)");
  }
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

TEST(RouteSource, IsNothingWhenTheProbeFails) {
  EXPECT_EQ(route_source_ip("not an address", 80), std::nullopt);
  // connect(2) refuses the broadcast address without SO_BROADCAST.
  EXPECT_EQ(route_source_ip("255.255.255.255", 80), std::nullopt);
}

// The first IPv4 address of an interface other than loopback, or "" when there is none.
std::string non_loopback_address() {
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return "";
  std::string found;
  for (ifaddrs* a = list; a != nullptr && found.empty(); a = a->ifa_next) {
    if (a->ifa_addr == nullptr || a->ifa_addr->sa_family != AF_INET) continue;
    if ((a->ifa_flags & IFF_LOOPBACK) != 0) continue;
    char text[INET_ADDRSTRLEN] = {};
    const auto* in = reinterpret_cast<const sockaddr_in*>(a->ifa_addr);
    if (inet_ntop(AF_INET, &in->sin_addr, text, sizeof text) != nullptr) found = text;
  }
  freeifaddrs(list);
  return found;
}

TEST(RouteSource, IsTheAddressTheKernelPicks) {
  // A UDP connect sends nothing; it only makes the kernel choose the route and its source.
  EXPECT_EQ(route_source_ip("127.0.0.1", 9), "127.0.0.1");
  // Towards one of this machine's own addresses, that address is the source: a function that
  // always fell back to loopback would fail here.
  const std::string own = non_loopback_address();
  if (!own.empty()) {
    EXPECT_EQ(route_source_ip(own.c_str(), 9), own);
  }
  std::string ip = get_local_ip();
  in_addr parsed{};
  EXPECT_EQ(inet_pton(AF_INET, ip.c_str(), &parsed), 1) << ip;
}

TEST(ExecutableFolder, HoldsTheTestBinary) {
  auto folder = executable_folder();
  EXPECT_TRUE(fs::exists(folder / "core_test"));
}

}  // namespace
}  // namespace tolvane::test
