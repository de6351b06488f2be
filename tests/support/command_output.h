#pragma once

#include <string>

namespace tolvane::test {

// What a shell command writes on standard output; prefixed with "exit status not 0: " when it
// fails, so that a comparison with the expected text fails too. Empty when it cannot start.
std::string command_output(const std::string& command);

}  // namespace tolvane::test
