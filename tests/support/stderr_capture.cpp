/*
 * Points the standard error descriptor at a temporary file while the callback runs, then puts the
 * old one back and returns what the file gathered.
 */
#include "tests/support/stderr_capture.h"

#include <unistd.h>

#include <cstdio>
#include <stdexcept>

namespace tolvane::test {

std::string standard_error_of(const std::function<void()>& run) {
  std::FILE* file = std::tmpfile();
  if (file == nullptr) throw std::runtime_error("no temp file for standard error");
  // Sends text buffered earlier to the old target, keeping it out of the capture.
  std::fflush(stderr);
  const int saved = ::dup(STDERR_FILENO);
  if (saved < 0 || ::dup2(::fileno(file), STDERR_FILENO) < 0) {
    if (saved >= 0) ::close(saved);
    std::fclose(file);
    throw std::runtime_error("cannot redirect standard error");
  }
  const auto restore = [&] {
    // Must precede the dup2, or text still buffered from the run would miss the file.
    std::fflush(stderr);
    ::dup2(saved, STDERR_FILENO);
    ::close(saved);
  };
  try {
    run();
  } catch (...) {
    restore();
    std::fclose(file);
    throw;
  }
  restore();
  // The duplicated descriptor shares this file's offset, which the writes left at their end.
  std::rewind(file);
  std::string text;
  char buf[4096];
  for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, file)) > 0;) text.append(buf, n);
  std::fclose(file);
  return text;
}

}  // namespace tolvane::test
