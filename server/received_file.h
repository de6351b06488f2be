#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace tolvane::detail {

// A file being received into the received folder. Its bytes go into an unnamed temp file
// inside the folder (O_TMPFILE), which gets a name only in commit(), once the whole upload
// has arrived; destroyed without commit() it leaves nothing in the folder. Where the file
// system has no O_TMPFILE a hidden ".tolvane-XXXXXX.part" file stands in, removed on every
// failure path. Every failure throws std::system_error with the OS's error.
class ReceivedFile {
 public:
  enum class TempKind { Unnamed, Hidden };

  struct Saved {
    std::string name;             // the claimed name inside the folder
    std::filesystem::path path;   // folder / name
    std::uint64_t size = 0;       // read back from the file system
  };

  // `prefer` Hidden skips O_TMPFILE (tests use it to cover the other path).
  explicit ReceivedFile(const std::filesystem::path& dir, TempKind prefer = TempKind::Unnamed);
  ~ReceivedFile();
  ReceivedFile(const ReceivedFile&) = delete;
  ReceivedFile& operator=(const ReceivedFile&) = delete;

  TempKind kind() const { return kind_; }

  // Appends bytes, whole.
  void write(std::string_view data);

  // Bytes appended so far.
  std::uint64_t size() const { return written_; }

  // Switches O_DIRECT on or off for the writes that follow (their buffers, offsets and sizes
  // must then be aligned); false when the file system does not take it.
  bool set_direct_io(bool on);

  // Flushes the file to disk, claims the first free candidate of `reduced_name` in the folder
  // (claim_free_name: exclusive, so concurrent uploads never share a name), syncs the folder.
  Saved commit(std::string_view reduced_name);

 private:
  bool claim(const std::string& name);
  void remove_claimed();

  std::filesystem::path dir_;
  int dir_fd_ = -1;
  int fd_ = -1;
  TempKind kind_ = TempKind::Unnamed;
  std::string hidden_name_;  // the temp's name when kind_ is Hidden and it still exists
  std::string claimed_;      // set once a name is claimed
  bool committed_ = false;
  std::uint64_t written_ = 0;
  std::uint64_t synced_ = 0;  // bytes handed to writeback so far
};

}  // namespace tolvane::detail
