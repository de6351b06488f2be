#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Giving a received file its name in the folder: exclusively, so that two uploads never share
// one and a file already there is never replaced.
namespace tolvane::detail {

// Names the file open as `fd` in the folder `dir_fd` `name`: an unnamed temp (`hidden_name`
// empty) is linked there, a hidden one renamed, and `hidden_name` is cleared once it is gone.
// False when `name` is taken; throws std::system_error on any other failure.
bool claim_name(int dir_fd, int fd, std::string& hidden_name, const std::string& name);

// The candidate numbers of `reduced_name` (file_naming.h) that the folder `dir_fd` holds now,
// sorted; none when it cannot be read (the claims alone then find the free name).
std::vector<std::uint64_t> taken_candidates(int dir_fd, std::string_view reduced_name);

}  // namespace tolvane::detail
