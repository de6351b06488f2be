// The whole program started as a user would, but with HOME in a temp folder: the received
// folder is made there (never in the account's real home), and stale upload temps go.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/http_client.h"
#include "tests/support/port_holder.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// A loopback port that was free a moment ago; another process may take it before the program
// binds it, so a test that needs the program to serve tries again with a fresh one.
std::uint16_t free_port() {
  tolvane::test::PortHolder holder;
  return holder.port();
}

// The program as a child process, ended (SIGTERM, then SIGKILL) when this goes. Its runtime
// folder is a private one under home, so no Tolvane already running for this user takes over;
// its standard output goes to home/stdout.txt.
class Program {
 public:
  Program(const char* exe, const fs::path& home, std::vector<std::string> args) {
    const fs::path runtime = home / "run";
    fs::create_directories(runtime);
    fs::permissions(runtime, fs::perms::owner_all, fs::perm_options::replace);
    std::vector<std::string> env_text = {"HOME=" + home.string(), "QT_QPA_PLATFORM=offscreen",
                                         "XDG_RUNTIME_DIR=" + runtime.string()};
    for (char** e = environ; *e != nullptr; ++e) {
      std::string_view entry = *e;
      // The download folder comes from HOME alone, never from the account's own settings.
      if (!entry.starts_with("HOME=") && !entry.starts_with("QT_QPA_PLATFORM=") &&
          !entry.starts_with("XDG_RUNTIME_DIR=") && !entry.starts_with("XDG_CONFIG_HOME=") &&
          !entry.starts_with("XDG_DOWNLOAD_DIR="))
        env_text.emplace_back(entry);
    }
    std::vector<char*> env;
    for (auto& e : env_text) env.push_back(e.data());
    env.push_back(nullptr);
    args.insert(args.begin(), exe);
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    const std::string out = (home / "stdout.txt").string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (::posix_spawn(&pid_, exe, &actions, nullptr, argv.data(), env.data()) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
  }
  ~Program() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    for (int i = 0; i < 100; ++i) {
      if (::waitpid(pid_, nullptr, WNOHANG) == pid_) return;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
  }
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  bool started() const { return pid_ > 0; }
  // True while the child runs.
  bool running() { return ::waitpid(pid_, nullptr, WNOHANG) == 0; }

 private:
  pid_t pid_ = -1;
};

template <typename Pred>
bool wait_for(Pred done, std::chrono::seconds limit) {
  auto until = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

TEST(ProgramStart, MakesTheReceivedFolderUnderHomeAndRemovesStaleTemps) {
  const char* exe = TOLVANE_PROGRAM;  // the path the build passes
  char tmpl[] = "/tmp/tolvane-home-XXXXXX";
  ASSERT_NE(::mkdtemp(tmpl), nullptr);
  const fs::path home = tmpl;
  const fs::path received = home / "Downloads" / "Tolvane_Received";

  // A run that was killed during uploads left its hidden temps beside a user's file.
  fs::create_directories(received);
  std::ofstream(received / ".tolvane-k1ll3d.part") << "half an upload";
  std::ofstream(received / "photo.jpg") << "the user's";
  {
    // A port of its own: the default one may be another Tolvane's.
    Program program(exe, home, {"--port", std::to_string(free_port())});
    ASSERT_TRUE(program.started());
    EXPECT_TRUE(wait_for([&] { return !fs::exists(received / ".tolvane-k1ll3d.part"); },
                         std::chrono::seconds(20)));
    EXPECT_TRUE(program.running());
  }
  EXPECT_TRUE(fs::exists(received / "photo.jpg"));

  // Without a Downloads folder, both it and the received folder are made under HOME.
  fs::remove_all(home / "Downloads");
  {
    Program program(exe, home, {"--port", std::to_string(free_port())});
    ASSERT_TRUE(program.started());
    EXPECT_TRUE(wait_for([&] { return fs::is_directory(received); }, std::chrono::seconds(20)));
  }
  fs::remove_all(home);
}

std::string read_text(const fs::path& file) {
  std::ifstream in(file);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// --port moves the server; "--" makes what follows a file, even an option's name. Once it
// serves, the program prints its address on standard output, once.
TEST(ProgramStart, ServesOnThePortItIsGiven) {
  const char* exe = TOLVANE_PROGRAM;  // the path the build passes
  char tmpl[] = "/tmp/tolvane-home-XXXXXX";
  ASSERT_NE(::mkdtemp(tmpl), nullptr);
  const fs::path home = tmpl;
  // The port is free when chosen, but another test may take it before the program binds it:
  // then a fresh port is tried.
  bool served = false;
  for (int attempt = 0; attempt < 3 && !served; ++attempt) {
    const std::uint16_t port = free_port();
    Program program(exe, home, {"--port", std::to_string(port), "--", "--version"});
    ASSERT_TRUE(program.started());
    std::optional<tolvane::test::HttpReply> page;
    wait_for(
        [&] {
          try {
            page = tolvane::test::request(port, "GET", "/");
          } catch (const std::exception&) {
            return !program.running();
          }
          return true;
        },
        std::chrono::seconds(10));
    served = page && page->status == 200 && page->body.find("<html") != std::string::npos;
    // "--version" after "--" was a file, not the option: the program runs on.
    if (served) {
      EXPECT_TRUE(program.running());
      wait_for([&] { return read_text(home / "stdout.txt").ends_with("\n"); },
               std::chrono::seconds(5));
      const std::string out = read_text(home / "stdout.txt");
      const std::string line = ":" + std::to_string(port) + "\n";
      EXPECT_TRUE(out.starts_with("http://")) << out;
      EXPECT_TRUE(out.ends_with(line)) << out;
      EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1) << out;
    }
  }
  EXPECT_TRUE(served) << "the program served the page on none of three free ports";
  fs::remove_all(home);
}

}  // namespace
