#pragma once

#include <sys/statvfs.h>

#include <cstdint>
#include <optional>

// The free space an upload must leave on the received folder's file system, so that a phone
// can never fill the desktop's disk to the last byte.
namespace tolvane::detail {

inline constexpr std::uint64_t MIN_DISK_RESERVE = 64ull << 20;  // 64 MiB
inline constexpr std::uint64_t MAX_DISK_RESERVE = 1ull << 30;   // 1 GiB

// The reserve of a file system: `setting` when given, else 1 % of its size, at least
// MIN_DISK_RESERVE and at most MAX_DISK_RESERVE.
std::uint64_t disk_reserve(const struct statvfs& fs, std::optional<std::uint64_t> setting);

// The bytes an unprivileged writer may still add before the reserve is reached; 0 when it is
// reached already.
std::uint64_t room_above_reserve(const struct statvfs& fs, std::optional<std::uint64_t> setting);

}  // namespace tolvane::detail
