#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace tolvane {

// The user's download folder as xdg-user-dirs names it, from its parts: user_dirs is the text
// of user-dirs.dirs (nullopt when there is no such file), variable the value of the
// environment variable XDG_DOWNLOAD_DIR (nullptr when unset). The file's last well-formed
// XDG_DOWNLOAD_DIR line wins ("$HOME/yyy" or "/yyy", shell-escaped, as the file's format
// allows), as when a shell sources it over the environment; else an absolute variable; else
// home/Downloads.
std::filesystem::path download_folder(const std::filesystem::path& home,
                                      const std::optional<std::string_view>& user_dirs,
                                      const char* variable);

// download_folder() for the current user: home_folder(), the file user-dirs.dirs in
// $XDG_CONFIG_HOME (when set and absolute, else home/.config) and $XDG_DOWNLOAD_DIR. Throws
// std::runtime_error when there is no home folder.
std::filesystem::path download_folder_for_current_user();

}  // namespace tolvane
