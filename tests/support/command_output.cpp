/*
 * Drains a popen pipe to its end before pclose waits for the shell, so a long output cannot block
 * the command.
 */
#include "tests/support/command_output.h"

#include <cstdio>

namespace tolvane::test {

std::string command_output(const std::string& command) {
  std::string out;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return out;
  char buf[4096];
  std::size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, pipe)) > 0) out.append(buf, n);
  if (::pclose(pipe) != 0) out = "exit status not 0: " + out;
  return out;
}

}  // namespace tolvane::test
