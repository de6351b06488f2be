#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tolvane::detail {

// Thrown by ReceivedFile::write when the bytes would leave less than the disk reserve free.
class ReserveReached : public std::runtime_error {
 public:
  ReserveReached() : std::runtime_error("the disk reserve is reached") {}
};

// A file being received into the received folder. Its bytes go into an unnamed temp file
// inside the folder (O_TMPFILE), which gets a name only in commit(), once the whole upload
// has arrived; destroyed without commit() it leaves nothing in the folder. Where the file
// system has no O_TMPFILE a hidden ".tolvane-XXXXXX.part" file stands in, removed on every
// failure path and locked while open; one that a killed run left is removed by
// remove_stale_temps (stale_temps.h) when the next server starts. Every failure throws std::system_error with the OS's error.
class ReceivedFile {
 public:
  enum class TempKind { Unnamed, Hidden };

  struct Saved {
    std::string name;            // the claimed name inside the folder
    std::filesystem::path path;  // folder / name
    std::uint64_t size = 0;      // read back from the file system
  };

  // `prefer` Hidden skips O_TMPFILE (tests use it to cover the other path). A folder that is
  // gone is made again, with its parents.
  explicit ReceivedFile(const std::filesystem::path& dir, TempKind prefer = TempKind::Unnamed);

  // A resumable upload's partial (partial_uploads.h): the hidden file `name` in the folder,
  // made when missing, locked while open and written on from its end, so size() starts at
  // the bytes it holds. Unlike a temp it stays in the folder when the upload fails, unless
  // discard() removed it; commit() names it like any received file.
  struct Partial {
    std::string name;
  };
  ReceivedFile(const std::filesystem::path& dir, const Partial& partial);
  ~ReceivedFile();
  ReceivedFile(const ReceivedFile&) = delete;
  ReceivedFile& operator=(const ReceivedFile&) = delete;

  TempKind kind() const { return kind_; }

  // From now on write() keeps the disk reserve (disk_reserve.h; nullopt: the default rule)
  // free on the folder's file system. `reclaim`, when given, is asked to free room for the
  // bytes of a write that would reach the reserve (true when they fit now); it may be called
  // from whichever thread writes.
  using Reclaim = std::function<bool(std::uint64_t bytes)>;
  void keep_reserve(std::optional<std::uint64_t> setting, Reclaim reclaim = {});

  // Appends bytes, whole. Throws ReserveReached, writing nothing of `data`, when they would
  // leave less than the reserve free, and std::system_error when a write fails.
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
  // only when the name itself is taken), syncs the folder.
  // The folder is the one held open since construction: renamed meanwhile, the file is named
  // there and `path` says where that is now; removed meanwhile, it is made again at its path
  // (an unnamed temp only; a hidden temp went with the folder, and commit throws).
  Saved commit(std::string_view reduced_name);

 private:
  void check_room(std::size_t bytes);
  void reopen_removed_folder();
  // The candidate numbers of `reduced_name` that the folder holds now, sorted.
  std::vector<std::uint64_t> taken_candidates(std::string_view reduced_name) const;
  std::filesystem::path held_folder_path() const;

  bool claim(const std::string& name);
  void remove_claimed();

  std::filesystem::path dir_;
  int dir_fd_ = -1;
  int fd_ = -1;
  TempKind kind_ = TempKind::Unnamed;
  std::string hidden_name_;       // the temp's name when kind_ is Hidden and it still exists
  bool keep_on_failure_ = false;  // a partial: it stays for a later resume
  std::string claimed_;           // set once a name is claimed
  bool committed_ = false;
  std::uint64_t written_ = 0;
  std::uint64_t synced_ = 0;  // bytes handed to writeback so far
  bool keeps_reserve_ = false;
  std::optional<std::uint64_t> reserve_setting_;
  Reclaim reclaim_;
  std::uint64_t room_ = 0;        // bytes that may still be written, as of the last look
  std::uint64_t since_look_ = 0;  // bytes written since then
};

}  // namespace tolvane::detail
