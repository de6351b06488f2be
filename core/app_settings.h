#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace tolvane {

inline constexpr std::uint16_t PORT = 5050;
inline constexpr std::uint64_t MAX_CONTENT_LENGTH = 2147483648ULL;  // 2 GiB
inline constexpr const char* BIND_ADDRESS = "0.0.0.0";
inline constexpr const char* ICON_FILE_NAME = "tolvane_icon.png";

// The received folder: the account's home folder (from the user database, not $HOME), then
// "Downloads", then "Tolvane_Received". Throws std::runtime_error when the account has none.
std::filesystem::path received_folder_for_current_user();

// Creates folder and any missing parents; an existing folder is fine. Throws
// std::runtime_error naming the folder and the OS's reason when it cannot be made.
void create_received_folder(const std::filesystem::path& folder);

// The folder holding the running executable. Throws std::runtime_error if it cannot be read.
std::filesystem::path executable_folder();

// "http://" + ip + ":" + port, no trailing slash.
std::string server_url(const std::string& ip, std::uint16_t port);

}  // namespace tolvane
