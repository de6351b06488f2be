#pragma once

#include <filesystem>

namespace tolvane {

// The current user's home folder: $HOME when it is set and absolute (as Qt, GLib and the
// shells take it, so a sandbox, a test or `sudo -H` is honoured), else the account's entry in
// the user database. Throws std::runtime_error when neither gives one.
std::filesystem::path home_folder();

// The received folder: RECEIVED_FOLDER_NAME in the user's download folder (xdg-user-dirs'
// XDG_DOWNLOAD_DIR, else RECEIVED_PARENT_NAME in home_folder()). Throws std::runtime_error
// when there is no home folder.
std::filesystem::path received_folder_for_current_user();

// Creates folder and any missing parents; an existing folder is fine. Throws
// std::runtime_error naming the folder and the OS's reason when it cannot be made.
void create_received_folder(const std::filesystem::path& folder);

// The folder holding the running executable. Throws std::runtime_error if it cannot be read.
std::filesystem::path executable_folder();

}  // namespace tolvane
