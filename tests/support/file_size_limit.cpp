/*
 * Changes two process-wide settings, the soft file size limit and the SIGXFSZ handler, and keeps
 * the old values to put back.
 */
#include "tests/support/file_size_limit.h"

#include <cerrno>
#include <system_error>

namespace tolvane::test {

FileSizeLimit::FileSizeLimit(std::uint64_t bytes, void (*on_excess)(int)) {
  if (::getrlimit(RLIMIT_FSIZE, &old_) != 0)
    throw std::system_error(errno, std::generic_category(), "getrlimit");
  // Copied to keep the hard limit, which an unprivileged process could not raise again.
  rlimit small = old_;
  small.rlim_cur = static_cast<rlim_t>(bytes);
  old_handler_ = std::signal(SIGXFSZ, on_excess);
  if (::setrlimit(RLIMIT_FSIZE, &small) != 0) {
    const int error = errno;
    std::signal(SIGXFSZ, old_handler_);
    throw std::system_error(error, std::generic_category(), "setrlimit");
  }
}

FileSizeLimit::~FileSizeLimit() {
  ::setrlimit(RLIMIT_FSIZE, &old_);
  // Restored after the limit, so that no write meets the small limit under the old handler.
  std::signal(SIGXFSZ, old_handler_);
}

}  // namespace tolvane::test
