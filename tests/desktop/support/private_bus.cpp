/*
 * Runs a dbus-daemon as a child process for one test. start() makes a temp folder, writes the
 * configuration there, forks the daemon and reads its address from a pipe tied to the daemon's
 * standard output. Each failing step sets why_ and returns, leaving what was already made for the
 * destructor to clear away.
 */
#include "tests/desktop/support/private_bus.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>  // mkdtemp
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

namespace tolvane::test {
namespace {

// A session-type bus that anyone of this user may use, listening in `folder`.
std::string bus_config(const std::string& folder) {
  // With "unix:dir=" the daemon picks the socket's name inside the folder itself, so the real
  // address is known only from what it prints.
  return "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
         " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
         "<busconfig>\n"
         "  <type>session</type>\n"
         "  <listen>unix:dir=" +
         folder +
         "</listen>\n"
         "  <auth>EXTERNAL</auth>\n"
         "  <policy context=\"default\">\n"
         "    <allow send_destination=\"*\" eavesdrop=\"true\"/>\n"
         "    <allow eavesdrop=\"true\"/>\n"
         "    <allow own=\"*\"/>\n"
         "  </policy>\n"
         "</busconfig>\n";
}

}  // namespace

PrivateBus::PrivateBus() = default;

PrivateBus::~PrivateBus() {
  // The guard matters: kill with -1 would signal every process this user may signal, and 0 the
  // test's own group.
  if (pid_ > 0) {
    ::kill(pid_, SIGTERM);
    ::waitpid(pid_, nullptr, 0);
  }
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  std::error_code ignored;
  if (!folder_.isEmpty()) std::filesystem::remove_all(folder_.toStdString(), ignored);
}

bool PrivateBus::start() {
  // A writable array, since mkdtemp replaces the X characters in place.
  char tmpl[] = "/tmp/tolvane-bus-XXXXXX";
  if (::mkdtemp(tmpl) == nullptr) {
    why_ = QStringLiteral("cannot make a temp folder");
    return false;
  }
  folder_ = tmpl;
  const std::string config_path = std::string(tmpl) + "/bus.conf";
  FILE* config = std::fopen(config_path.c_str(), "w");
  if (config == nullptr) {
    why_ = QStringLiteral("cannot write the bus configuration");
    return false;
  }
  const std::string text = bus_config(tmpl);
  std::fwrite(text.data(), 1, text.size(), config);
  std::fclose(config);

  int out[2];
  // Both pipe ends close on exec, but the copy dup2 makes on standard output does not, so the
  // daemon keeps just that one.
  if (::pipe2(out, O_CLOEXEC) != 0) {
    why_ = QStringLiteral("pipe() failed");
    return false;
  }
  // Built before the fork, so the child need not allocate memory.
  const std::string config_arg = "--config-file=" + config_path;
  pid_ = ::fork();
  if (pid_ == 0) {
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);  // a test killed midway takes its bus with it
    ::dup2(out[1], STDOUT_FILENO);
    // Its notes (say, that it may not raise its file limit) are no business of the tests.
    const int quiet = ::open("/dev/null", O_WRONLY);
    if (quiet >= 0) ::dup2(quiet, STDERR_FILENO);
    ::execlp("dbus-daemon", "dbus-daemon", config_arg.c_str(), "--nofork", "--print-address=1",
             static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(out[1]);
  if (pid_ < 0) {
    ::close(out[0]);
    why_ = QStringLiteral("fork() failed");
    return false;
  }
  // The daemon prints its address and a line feed once it listens.
  pollfd waiter{out[0], POLLIN, 0};
  char buffer[512];
  // The address may come in pieces, so reading goes on to the line feed. If the daemon cannot run,
  // the child exits and read returns 0, as the parent has closed its own write end.
  while (!address_.endsWith('\n') && ::poll(&waiter, 1, 10000) > 0) {
    const ssize_t n = ::read(out[0], buffer, sizeof buffer);
    if (n <= 0) break;
    address_.append(buffer, static_cast<qsizetype>(n));
  }
  ::close(out[0]);
  address_ = address_.trimmed();
  if (address_.isEmpty()) {
    why_ = QStringLiteral("dbus-daemon did not start (is Debian's dbus-daemon installed?)");
    return false;
  }
  return true;
}

}  // namespace tolvane::test
