#pragma once

#include <cstdint>
#include <string>

namespace tolvane::detail {

// The JSON text that tells a phone how much of a resumable upload the desktop holds:
// {"held":N}, with "done":true once the file is saved.
std::string held_json(std::uint64_t held, bool done);

}  // namespace tolvane::detail
