#pragma once

#include <cstdint>

namespace tolvane::detail {

// Descriptors one connection holds through a request: its socket, and for an upload the
// received file and the folder it is named in. Naming the file opens a fourth for a moment
// (the folder listed for a free name, or opened again when it was removed), which is counted
// in the reserve below, not here.
inline constexpr int DESCRIPTORS_PER_CONNECTION = 3;
// Descriptors kept back for the rest of the process: the listener, the window's toolkit,
// fonts, the connections held while they are refused, and the moment's fourth descriptor of
// the uploads being named at once.
inline constexpr int RESERVED_DESCRIPTORS = 192;

// Raises this process's soft limit on open descriptors to its hard limit (the usual soft
// limit of 1,024 is far below what the hard one allows). Returns the soft limit in force
// afterwards, whether or not raising it succeeded.
std::uint64_t raise_descriptor_limit();

// The connection cap that fits `descriptor_limit`: at most `wanted`, at least 1, and low
// enough that the descriptors run out only after the cap is reached.
int connection_cap(int wanted, std::uint64_t descriptor_limit);

}  // namespace tolvane::detail
