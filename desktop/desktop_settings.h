#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "core/constants.h"

namespace tolvane {

// What the window needs from start-up. The program passes its constants; tests pass their own.
struct DesktopSettings {
  std::filesystem::path icon_path;   // optional icon file; a missing one gives a plain icon
  std::uint16_t port = PORT;         // the port shown in the status and the server URL
  std::filesystem::path upload_dir;  // the received folder
  // "http://" + the local address found at start + ":" + port (server_url): what the window
  // shows first; from then on it follows the machine's addresses itself.
  std::string url;
};

}  // namespace tolvane
