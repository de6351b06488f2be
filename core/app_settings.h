#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace tolvane {

inline constexpr std::uint16_t PORT = 5050;
inline constexpr std::uint64_t MAX_CONTENT_LENGTH = 2147483648ULL;  // 2 GiB
inline constexpr const char* BIND_ADDRESS = "0.0.0.0";
inline constexpr const char* ICON_FILE_NAME = "tolvane_icon.png";

// The current user's home folder: $HOME when it is set and absolute (as Qt, GLib and the
// shells take it, so a sandbox, a test or `sudo -H` is honoured), else the account's entry in
// the user database. Throws std::runtime_error when neither gives one.
std::filesystem::path home_folder();

// The received folder: home_folder(), then "Downloads", then "Tolvane_Received".
// Throws std::runtime_error when there is no home folder.
std::filesystem::path received_folder_for_current_user();

// Creates folder and any missing parents; an existing folder is fine. Throws
// std::runtime_error naming the folder and the OS's reason when it cannot be made.
void create_received_folder(const std::filesystem::path& folder);

// The folder holding the running executable. Throws std::runtime_error if it cannot be read.
std::filesystem::path executable_folder();

// "http://" + ip + ":" + port, no trailing slash.
std::string server_url(const std::string& ip, std::uint16_t port);

}  // namespace tolvane
