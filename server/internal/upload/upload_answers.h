#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tolvane::detail {

// The JSON text that tells a phone how much of a resumable upload the desktop holds:
// {"held":N}, with "done":true and the received file's "name" once the file is saved.
std::string held_json(std::uint64_t held, bool done, std::string_view name = {});

}  // namespace tolvane::detail
