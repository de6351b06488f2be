#pragma once

#include <cstdint>
#include <functional>
#include <list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/mutex.h"

namespace tolvane::detail {

// What one read of the received folder found taken of a name wanted again and again (a phone
// names every shared picture image.jpg), so that its thousandth copy costs one claim instead of
// a read of every entry in the folder. What was read stays true while nothing leaves the
// folder: an inotify watch reports every entry removed or moved away, and any such report, a
// lost one among them, forgets everything. An entry someone adds meanwhile is met by the
// exclusive claim, which then tries the next candidate. Only on a local file system (a network
// share's other clients reach no watch here); elsewhere every copy reads the folder. Any thread.
class TakenNames {
 public:
  // `dir_fd` is the folder's, open for as long as this lives; the watch is set up the first
  // time a read is to be remembered.
  explicit TakenNames(int dir_fd);
  ~TakenNames();
  TakenNames(const TakenNames&) = delete;
  TakenNames& operator=(const TakenNames&) = delete;

  // The sorted candidate numbers of `reduced_name` (file_naming.h) known taken: remembered,
  // else `read()` (the folder now), which is remembered when nothing left the folder meanwhile.
  std::vector<std::uint64_t> taken(std::string_view reduced_name,
                                   const std::function<std::vector<std::uint64_t>()>& read);
  // Whether the folder's file system is one that no other machine changes, so that a watch here
  // hears of every removal (not a network share or a FUSE daemon's); elsewhere nothing is kept.
  static bool watchable(int dir_fd);

  // Candidate `n` of `reduced_name` was found taken, or claimed, since.
  void add(std::string_view reduced_name, std::uint64_t n);

 private:
  using Entry = std::pair<std::string, std::vector<std::uint64_t>>;

  bool watching() REQUIRES(mutex_);
  void forget_if_anything_left() REQUIRES(mutex_);
  std::list<Entry>::iterator find(std::string_view reduced_name) REQUIRES(mutex_);

  const int dir_fd_;
  Mutex mutex_;
  int inotify_fd_ GUARDED_BY(mutex_) = -1;
  bool usable_ GUARDED_BY(mutex_) = true;  // false once the watch is gone or cannot be set
  std::uint64_t forgets_ GUARDED_BY(mutex_) = 0;
  std::list<Entry> names_ GUARDED_BY(mutex_);  // the most recently used first
};

}  // namespace tolvane::detail
