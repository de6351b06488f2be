#pragma once

#include <functional>
#include <string>

namespace tolvane::test {

// What `run` writes to standard error (the descriptor, so every writer is caught), which is
// restored afterwards. Throws std::runtime_error when the descriptor cannot be redirected.
std::string standard_error_of(const std::function<void()>& run);

}  // namespace tolvane::test
