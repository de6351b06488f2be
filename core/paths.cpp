/*
 * Finds the home folder, the received folder inside the download folder and the executable's
 * folder, and creates the received folder. Failed lookups and a failed creation end in
 * std::runtime_error with the system's reason in its text. Nothing is cached, so each call asks
 * the system again.
 */
#include "core/paths.h"

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "core/constants.h"
#include "core/download_folder.h"

namespace tolvane {

std::filesystem::path home_folder() {
  // An empty or relative HOME is passed over in favour of the user database.
  if (const char* home = std::getenv("HOME"); home != nullptr && home[0] == '/')
    return std::filesystem::path(home);
  long size_hint = sysconf(_SC_GETPW_R_SIZE_MAX);
  // sysconf gives -1 when it knows no limit; 16384 bytes are used then.
  std::vector<char> buf(size_hint > 0 ? static_cast<std::size_t>(size_hint) : 16384);
  passwd entry{};
  passwd* found = nullptr;
  int rc = getpwuid_r(getuid(), &entry, buf.data(), buf.size(), &found);
  // A missing entry is no error to getpwuid_r: it returns 0 and leaves found null, so both are
  // tested.
  if (rc != 0 || found == nullptr || found->pw_dir == nullptr || found->pw_dir[0] == '\0') {
    std::string why = rc != 0 ? std::strerror(rc) : "no entry in the user database";
    throw std::runtime_error("cannot find the home folder of the current user: " + why);
  }
  return std::filesystem::path(found->pw_dir);
}

std::filesystem::path received_folder_for_current_user() {
  return download_folder_for_current_user() / RECEIVED_FOLDER_NAME;
}

void create_received_folder(const std::filesystem::path& folder) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  // Something other than a folder at this path must also count as failure.
  if (!ec && !std::filesystem::is_directory(folder, ec))
    ec = std::make_error_code(std::errc::not_a_directory);
  if (ec)
    throw std::runtime_error("cannot create the received folder " + folder.string() + ": " +
                             ec.message());
}

std::filesystem::path executable_folder() {
  std::error_code ec;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) throw std::runtime_error("cannot locate the program's executable: " + ec.message());
  return exe.parent_path();
}

}  // namespace tolvane
