#pragma once

#include <cstddef>
#include <filesystem>
#include <string_view>

// The hidden temp files an upload writes into where the file system has no unnamed temp files:
// their names, and the removal of those that a killed run left behind.
namespace tolvane::detail {

inline constexpr std::string_view TEMP_PREFIX = ".tolvane-";
inline constexpr std::string_view TEMP_SUFFIX = ".part";
inline constexpr std::size_t TEMP_RANDOM_LENGTH = 6;  // from [a-z0-9]

// True for exactly the names ReceivedFile gives its hidden temps: ".tolvane-" + six
// characters of [a-z0-9] + ".part".
bool is_temp_name(std::string_view name);

// Removes from `dir` every regular file with a temp name that no process holds: a temp being
// written is locked (flock) by its upload for as long as it is open, so a second instance or
// a server started beside a running one never takes a live upload's file. Nothing else in
// the folder is touched, and nothing below it. Returns the number removed; never throws.
std::size_t remove_stale_temps(const std::filesystem::path& dir) noexcept;

}  // namespace tolvane::detail
