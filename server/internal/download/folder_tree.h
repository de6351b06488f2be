#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// A shared folder's tree as an archive holds it, read from the file system when asked.
namespace tolvane::detail {

struct FolderItem {
  std::string name;           // path inside the folder, '/'-separated, each component made
                              // safe and distinct; a folder's ends in '/'
  std::string path;           // native path; a link inside the folder stays a link here
  std::uint64_t size = 0;     // 0 for a folder
  std::int64_t mtime_ns = 0;  // modification time, nanoseconds since the epoch
  bool folder = false;
};

// What was left out, and why, for the log.
struct LeftOut {
  std::string name;    // path inside the folder, as read
  std::string reason;  // "a link that leads outside the folder", "cannot be read", ...
};

struct FolderTree {
  std::vector<FolderItem> items;  // every folder and file under the root (not the root), a
                                  // folder before what it holds, names in byte order
  std::vector<LeftOut> left_out;
  std::size_t files = 0;    // file items
  std::uint64_t bytes = 0;  // their sizes together
};

// Reads the tree under `root` (a folder). Files and folders are kept with their relative
// paths, empty folders too. A symbolic link is followed when it leads to a file inside the
// folder; a link that leads outside it, to a folder (which could loop), or nowhere is left
// out, as is a file or folder that cannot be read, and anything but files and folders.
// Without `with_left_out`, left_out stays empty (a listing needs only the totals). Throws
// std::system_error when the root itself cannot be read.
FolderTree read_folder_tree(const std::string& root, bool with_left_out = true);

}  // namespace tolvane::detail
