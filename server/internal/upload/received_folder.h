#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

#include "core/mutex.h"
#include "server/internal/upload/disk_room.h"
#include "server/internal/upload/group_sync.h"
#include "server/internal/upload/taken_names.h"

namespace tolvane::detail {

// The received folder, held open from one upload to the next instead of opened for each, and
// the services its uploads share: the group commit of the folder's fsync and the room above
// the disk reserve. Any thread.
class ReceivedFolder {
 public:
  // One opening of the folder: its descriptor, which folder it is, and the fsync that the
  // uploads naming files in it share. Kept alive by every upload that uses it, so a folder
  // replaced meanwhile stays open until the last of them is done with it.
  class Open {
   public:
    Open(int fd, const struct stat& st);
    ~Open();
    Open(const Open&) = delete;
    Open& operator=(const Open&) = delete;

    int fd() const { return fd_; }
    // True when `st` is this folder.
    bool is(const struct stat& st) const { return st.st_dev == dev_ && st.st_ino == ino_; }
    // Returns once the folder's entries, as they were when it was called, are on disk
    // (GroupSync); throws std::system_error when the fsync fails.
    void sync() { sync_.sync(); }
    // Folder fsyncs run so far.
    std::uint64_t syncs() const { return sync_.flushes(); }
    // What reads of this folder found taken of the names wanted again.
    TakenNames& taken_names() { return taken_names_; }

   private:
    const int fd_;
    const dev_t dev_;
    const ino_t ino_;
    GroupSync sync_;
    TakenNames taken_names_;
  };

  // `dir` is absolute; nothing is opened yet.
  explicit ReceivedFolder(std::filesystem::path dir);
  ReceivedFolder(const ReceivedFolder&) = delete;
  ReceivedFolder& operator=(const ReceivedFolder&) = delete;

  const std::filesystem::path& path() const { return dir_; }

  // The folder at its path now: the one held open while it is still there (one stat of the
  // path), else opened anew, made again with its parents when it is missing, and held from
  // then on. Throws std::system_error when it can be neither opened nor made.
  std::shared_ptr<Open> open();

  // The bytes uploads may still write above the reserve on the file system of the folder
  // held open (DiskRoom); nullopt when it cannot be measured (a folder that is gone), since
  // the writes themselves then find out.
  std::optional<std::uint64_t> room(std::optional<std::uint64_t> setting);
  // The room the uploads into this folder take their bytes from.
  DiskRoom& disk_room() { return room_; }

 private:
  std::shared_ptr<Open> held();

  const std::filesystem::path dir_;
  DiskRoom room_;
  Mutex mutex_;
  std::shared_ptr<Open> open_ GUARDED_BY(mutex_);
};

}  // namespace tolvane::detail
