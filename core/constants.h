#pragma once

#include <cstddef>
#include <cstdint>

namespace tolvane {

// The program's fixed settings. The entry hands them down as settings values; tests hand down
// their own (a temp folder, an ephemeral port, a small limit).
inline constexpr std::uint16_t PORT = 5050;
inline constexpr const char* BIND_ADDRESS = "0.0.0.0";              // every IPv4 interface
inline constexpr std::uint64_t MAX_CONTENT_LENGTH = 2147483648ULL;  // 2 GiB, request body
inline constexpr const char* ICON_FILE_NAME = "tolvane_icon.png";   // beside the executable
// The received folder is RECEIVED_FOLDER_NAME in the user's download folder, which is
// RECEIVED_PARENT_NAME of the home folder unless xdg-user-dirs names another.
inline constexpr const char* RECEIVED_PARENT_NAME = "Downloads";
inline constexpr const char* RECEIVED_FOLDER_NAME = "Tolvane_Received";
// Texts sent either way: the most bytes of UTF-8 one text may hold, and how many texts each
// side keeps (the oldest goes first).
inline constexpr std::uint64_t MAX_TEXT_BYTES = 64 * 1024;
inline constexpr std::size_t MAX_TEXTS_KEPT = 100;

}  // namespace tolvane
