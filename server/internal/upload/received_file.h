#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "server/internal/upload/received_folder.h"

namespace tolvane::detail {

// A file being received into the received folder. Its bytes go into an unnamed temp file
// inside the folder (O_TMPFILE, temp_file.h), which gets a name only in commit(), once the
// whole upload has arrived (name_claim.h); destroyed without commit() it leaves nothing in the
// folder. Where the file system has no O_TMPFILE a hidden ".tolvane-XXXXXX.part" file stands
// in, removed on every failure path and locked while open; one that a killed run left is
// removed by remove_stale_temps (stale_temps.h) when the next server starts. Every failure
// throws std::system_error with the OS's error.
class ReceivedFile {
 public:
  enum class TempKind { Unnamed, Hidden };

  struct Saved {
    std::string name;            // the claimed name inside the folder
    std::filesystem::path path;  // folder / name
    std::uint64_t size = 0;      // every byte written, all on disk by then
  };

  // A file in `folder` as it is at its path now (ReceivedFolder::open: a folder that is gone
  // is made again, with its parents). `prefer` Hidden skips O_TMPFILE (tests use it to cover
  // the other path). The folder outlives the file.
  explicit ReceivedFile(ReceivedFolder& folder, TempKind prefer = TempKind::Unnamed);
  // The same in a folder of its own, not shared with other files.
  explicit ReceivedFile(const std::filesystem::path& dir, TempKind prefer = TempKind::Unnamed);

  // A resumable upload's partial (partial_uploads.h): the hidden file `name` in the folder,
  // made when missing, locked while open and written on from its end, so size() starts at
  // the bytes it holds. Unlike a temp it stays in the folder when the upload fails, unless
  // discard() removed it; commit() names it like any received file.
  struct Partial {
    std::string name;
  };
  ReceivedFile(ReceivedFolder& folder, const Partial& partial);
  ~ReceivedFile();
  ReceivedFile(const ReceivedFile&) = delete;
  ReceivedFile& operator=(const ReceivedFile&) = delete;

  TempKind kind() const { return kind_; }

  // The descriptor of the folder the file is in (the disk reserve is measured on it).
  int folder_fd() const { return dir_fd_; }

  // Appends bytes, whole; throws std::system_error when a write fails. The disk reserve is the
  // caller's (reserve_keeper.h).
  void write(std::string_view data);

  // Bytes in the file so far.
  std::uint64_t size() const { return written_; }

  // A partial's file goes from the folder now (a refused upload keeps nothing).
  void discard();
  // Flushes the file to disk and returns its size, for a partial whose bytes are reported.
  std::uint64_t sync();

  // Switches O_DIRECT on or off for the writes that follow (their buffers, offsets and sizes
  // must then be aligned); false when the file system does not take it.
  bool set_direct_io(bool on);

  // Sets the file's modification time (the access time stays); call it after the last
  // write() and before commit(), so the file shows that time from the moment it has a name.
  // Best effort: on failure the time of arrival stays and nothing is thrown.
  void set_modified_time(std::chrono::system_clock::time_point when) noexcept;

  // Flushes the file to disk, claims the first free candidate of `reduced_name` in the folder
  // (claim_free_name: exclusive, so concurrent uploads never share a name; the folder is read
  // only when the name itself is taken), syncs the folder (one fsync shared with the files
  // committed at the same time) and returns once the name is on disk.
  // The folder is the one held open since construction: renamed meanwhile, the file is named
  // there and `path` says where that is now; removed meanwhile, it is made again at its path
  // (an unnamed temp only; a hidden temp went with the folder, and commit throws).
  Saved commit(std::string_view reduced_name);

 private:
  void create_temp(TempKind prefer);
  bool folder_still_at_path() const;
  void reopen_removed_folder();
  std::filesystem::path held_folder_path() const;
  void remove_claimed();

  std::unique_ptr<ReceivedFolder> own_folder_;  // a folder of its own, when not given one
  ReceivedFolder& home_;
  std::filesystem::path dir_;  // the folder's path
  std::shared_ptr<ReceivedFolder::Open> folder_;
  int dir_fd_ = -1;  // folder_'s descriptor
  int fd_ = -1;
  TempKind kind_ = TempKind::Unnamed;
  std::string hidden_name_;       // the temp's name when kind_ is Hidden and it still exists
  bool keep_on_failure_ = false;  // a partial: it stays for a later resume
  std::string claimed_;           // set once a name is claimed
  bool committed_ = false;
  std::uint64_t written_ = 0;
  std::uint64_t synced_ = 0;  // bytes handed to writeback so far
};

}  // namespace tolvane::detail
