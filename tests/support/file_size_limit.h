#pragma once

#include <sys/resource.h>

#include <csignal>
#include <cstdint>

namespace tolvane::test {

// Limits every file this process writes to `bytes` (the soft RLIMIT_FSIZE), as a full disk
// would, and sets SIGXFSZ to `on_excess` while it lives: SIG_IGN makes a write past the limit
// fail with EFBIG; SIG_DFL ends the process unless the writing thread blocks the signal (the
// server's connection threads do). Both are restored when it goes, whether the test passed,
// failed an assertion or threw. Throws std::system_error when the limit cannot be set.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(std::uint64_t bytes, void (*on_excess)(int) = SIG_IGN);
  ~FileSizeLimit();
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit old_{};
  void (*old_handler_)(int) = SIG_DFL;
};

}  // namespace tolvane::test
