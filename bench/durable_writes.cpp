// The file system's own price of a durable small upload: the steps the server takes for each
// received file, with no network and no HTTP. Two threads (the two connections of the small
// files case) each write COUNT files of SIZE bytes: an unnamed temp (O_TMPFILE) in FOLDER,
// write, fsync, a link to its name, and an fsync of the folder that the files linked by then
// share (the server's own GroupSync). Usage: durable_writes FOLDER PREFIX COUNT SIZE
// Prints "<CPU ms per file> <ms per file>", CPU being the process's user and system time.
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "server/internal/upload/group_sync.h"

namespace {

[[noreturn]] void fail(const char* what) {
  std::perror(what);
  std::exit(2);
}

double cpu_seconds() {
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: durable_writes FOLDER PREFIX COUNT SIZE\n");
    return 2;
  }
  const std::string prefix = argv[2];
  const long count = std::atol(argv[3]);
  const std::vector<char> data(static_cast<std::size_t>(std::atol(argv[4])), 'x');
  const int dir = ::open(argv[1], O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir < 0) fail("open folder");
  tolvane::detail::GroupSync folder([dir] { return ::fsync(dir) == 0 ? 0 : errno; });
  auto writer = [&](int connection) {
    for (long i = 0; i < count; ++i) {
      const int fd = ::openat(dir, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0644);
      if (fd < 0) fail("O_TMPFILE");
      if (::write(fd, data.data(), data.size()) != static_cast<ssize_t>(data.size())) fail("write");
      if (::fsync(fd) != 0) fail("fsync file");
      const std::string self = "/proc/self/fd/" + std::to_string(fd);
      const std::string name =
          prefix + "s" + std::to_string(connection) + "_" + std::to_string(i) + ".bin";
      if (::linkat(AT_FDCWD, self.c_str(), dir, name.c_str(), AT_SYMLINK_FOLLOW) != 0)
        fail("linkat");
      folder.sync();
      ::close(fd);
    }
  };
  const double cpu0 = cpu_seconds();
  const auto start = std::chrono::steady_clock::now();
  std::thread second(writer, 1);
  writer(0);
  second.join();
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  const double files = 2.0 * static_cast<double>(count);
  std::printf("%.4f %.4f\n", (cpu_seconds() - cpu0) / files * 1000, took.count() / files * 1000);
}
