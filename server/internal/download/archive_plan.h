#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "server/internal/download/folder_tree.h"
#include "server/internal/download/zip_sender.h"
#include "server/share_registry.h"

namespace tolvane::detail {

// What an archive of some shares holds: its members in order and where each member's bytes
// come from (parallel vectors), and what was left out of shared folders. Built from the file
// system when the download starts.
struct ArchivePlan {
  std::vector<ZipMember> members;
  std::vector<ZipSource> sources;
  std::vector<LeftOut> left_out;  // names inside the archive, as read
};

// The plan for `shares` (in their order): each share that is a regular file this program can
// open becomes one top-level member under its name made safe and distinct, each shared folder
// a top-level folder of that name with its tree; any other share is left out, as the list
// leaves it out. sources[i].share is the index into `shares`. Reads the file system; call it
// with no lock held.
ArchivePlan plan_archive(const std::vector<std::pair<std::string, ShareEntry>>& shares);

// The plan for one shared folder's own archive: its tree at the top, no folder around it.
// Throws std::system_error when the folder cannot be read.
ArchivePlan plan_folder(const std::string& path);

}  // namespace tolvane::detail
