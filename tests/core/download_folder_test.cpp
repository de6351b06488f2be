// The download folder as xdg-user-dirs names it: its file's format, the variable, the fallback,
// and where the current user's file is read from.
#include "core/download_folder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "core/paths.h"

namespace tolvane::test {
namespace {

namespace fs = std::filesystem;

// Checks the choice of download folder at two levels. The table test hands download_folder() a
// home path, the file's text and the variable's value as plain arguments, so neither the disk nor
// the real environment plays a part. The second test runs the current-user functions against a
// temporary home, with Variable objects holding the environment in a known state until they go out
// of scope. Its steps build on one another: no file, then a file, then a moved file, then the
// variable alone.
TEST(DownloadFolder, FollowsTheUserDirsFileThenTheVariableThenDownloads) {
  const fs::path home = "/home/ana";
  struct Case {
    const char* why;
    // nullopt stands for no file at all, while "" is a file that exists but is empty.
    std::optional<std::string_view> file;
    // nullptr means unset; "" means set to nothing, which has to give the same result.
    const char* variable;
    fs::path want;
  };
  const Case cases[] = {
      {"no file, no variable", std::nullopt, nullptr, "/home/ana/Downloads"},
      {"the file as xdg-user-dirs writes it",
       "# This file is written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Bureau\"\n"
       "XDG_DOWNLOAD_DIR=\"$HOME/T\u00e9l\u00e9chargements\"\n",
       nullptr, "/home/ana/T\u00e9l\u00e9chargements"},
      {"an absolute folder", "XDG_DOWNLOAD_DIR=\"/data/in\"", nullptr, "/data/in"},
      {"the file wins over the variable", "XDG_DOWNLOAD_DIR=\"$HOME/Dl\"", "/elsewhere",
       "/home/ana/Dl"},
      {"the last line wins, as when a shell sources the file",
       "XDG_DOWNLOAD_DIR=\"$HOME/a\"\nXDG_DOWNLOAD_DIR=\"$HOME/b\"", nullptr, "/home/ana/b"},
      {"shell escapes, spaces, a trailing slash and CRLF",
       "  XDG_DOWNLOAD_DIR = \"$HOME/My \\\"Dl\\\" \\$x/\"\r\n", nullptr, "/home/ana/My \"Dl\" $x"},
      {"$HOME alone is the home folder", "XDG_DOWNLOAD_DIR=\"$HOME\"", nullptr, "/home/ana"},
      // Lines the format does not allow are passed over.
      {"unquoted", "XDG_DOWNLOAD_DIR=$HOME/x", nullptr, "/home/ana/Downloads"},
      {"relative", "XDG_DOWNLOAD_DIR=\"Downloads2\"", nullptr, "/home/ana/Downloads"},
      {"another variable", "XDG_DOWNLOAD_DIR=\"$USER/x\"", nullptr, "/home/ana/Downloads"},
      {"$HOME glued to a word", "XDG_DOWNLOAD_DIR=\"$HOMEx\"", nullptr, "/home/ana/Downloads"},
      {"commented out", "# XDG_DOWNLOAD_DIR=\"/x\"", nullptr, "/home/ana/Downloads"},
      {"another key that starts the same", "XDG_DOWNLOAD_DIRS=\"/x\"", nullptr,
       "/home/ana/Downloads"},
      {"a file without the key leaves it to the variable", "XDG_MUSIC_DIR=\"$HOME/M\"", "/mnt/dl",
       "/mnt/dl"},
      {"a relative variable is ignored", "", "dl", "/home/ana/Downloads"},
      {"an empty variable is ignored", std::nullopt, "", "/home/ana/Downloads"},
  };
  // Path comparison goes element by element, so "/home/ana/x/" would differ from "/home/ana/x";
  // the trailing slash case therefore passes only if the slash is dropped.
  for (const Case& c : cases) EXPECT_EQ(download_folder(home, c.file, c.variable), c.want) << c.why;
}

// Sets an environment variable (or unsets it, for nullptr) and puts the old value back.
class Variable {
 public:
  Variable(const char* name, const char* value) : name_(name) {
    // Copied into a string before the change below, because setenv() or unsetenv() may invalidate
    // the pointer getenv() returned.
    if (const char* old = std::getenv(name)) old_ = old;
    if (value)
      ::setenv(name, value, 1);
    else
      ::unsetenv(name);
  }
  ~Variable() {
    if (old_)
      ::setenv(name_, old_->c_str(), 1);
    else
      ::unsetenv(name_);
  }
  // A copy would restore the old value a second time, possibly over a later change.
  Variable(const Variable&) = delete;
  Variable& operator=(const Variable&) = delete;

 private:
  // Only the pointer is kept, so the name must outlive the object; string literals do.
  const char* name_;
  // Empty when the variable was unset, so the destructor unsets it again instead of leaving it set
  // to "".
  std::optional<std::string> old_;
};

TEST(DownloadFolder, ReadsTheCurrentUsersFileFromTheConfigFolder) {
  char tmpl[] = "/tmp/tolvane-xdg-XXXXXX";
  ASSERT_NE(::mkdtemp(tmpl), nullptr);
  const fs::path home = tmpl;
  Variable home_var("HOME", home.c_str());
  Variable config_var("XDG_CONFIG_HOME", nullptr);
  Variable download_var("XDG_DOWNLOAD_DIR", nullptr);

  EXPECT_EQ(received_folder_for_current_user(), home / "Downloads" / "Tolvane_Received");
  fs::create_directories(home / ".config");
  // The temporary stream closes at the end of this statement, so the text is on disk before the
  // next lookup.
  std::ofstream(home / ".config" / "user-dirs.dirs") << "XDG_DOWNLOAD_DIR=\"$HOME/Dl\"\n";
  EXPECT_EQ(received_folder_for_current_user(), home / "Dl" / "Tolvane_Received");
  {
    // $XDG_CONFIG_HOME, when absolute, is where the file is looked for.
    fs::create_directories(home / "conf");
    std::ofstream(home / "conf" / "user-dirs.dirs") << "XDG_DOWNLOAD_DIR=\"/srv/dl\"\n";
    // The file under .config still names $HOME/Dl, so "/srv/dl" can only come from the moved
    // folder. The closing brace unsets the variable again.
    Variable moved("XDG_CONFIG_HOME", (home / "conf").c_str());
    EXPECT_EQ(download_folder_for_current_user(), "/srv/dl");
  }
  // The file wins over the variable, so it has to go before the variable can show.
  fs::remove(home / ".config" / "user-dirs.dirs");
  // Destroyed before download_var, so the variable first returns to unset and then to its value
  // from before the test.
  Variable set_download("XDG_DOWNLOAD_DIR", (home / "env").c_str());
  EXPECT_EQ(download_folder_for_current_user(), home / "env");
  fs::remove_all(home);
}

}  // namespace
}  // namespace tolvane::test
