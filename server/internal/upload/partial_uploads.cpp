/*
 * Keeps a map of resumable uploads by id, mirrored by files in one folder whose names carry id and
 * size, so the constructor can rebuild the map from a directory listing. A request goes through
 * begin, reports progress with moved and has to close with end, because a live entry neither
 * expires nor gets evicted and makes begin refuse its id. begin hands out a file name but creates
 * no file. The public methods take the mutex and the private helpers rely on it being held.
 */
#include "server/internal/upload/partial_uploads.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <vector>

namespace tolvane::detail {

namespace {

bool is_hex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }

// The id and declared size a partial's name holds.
std::optional<std::pair<std::string, std::uint64_t>> parse_partial_name(std::string_view name) {
  if (!name.starts_with(PARTIAL_PREFIX)) return std::nullopt;
  name.remove_prefix(PARTIAL_PREFIX.size());
  // The shortest name left here is the id, a dash and one digit, hence the 2.
  if (name.size() < UPLOAD_ID_LENGTH + 2 || name[UPLOAD_ID_LENGTH] != '-') return std::nullopt;
  const std::string_view id = name.substr(0, UPLOAD_ID_LENGTH);
  const std::string_view digits = name.substr(UPLOAD_ID_LENGTH + 1);
  // A leading zero is refused so that each id and size has a single spelling: "-0" and "-70" pass,
  // "-070" does not.
  if (!is_upload_id(id) || (digits.size() > 1 && digits[0] == '0')) return std::nullopt;
  std::uint64_t size = 0;
  const auto [end, err] = std::from_chars(digits.data(), digits.data() + digits.size(), size);
  // Refuses trailing characters as well as a size too large for 64 bits.
  if (err != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return std::pair{std::string(id), size};
}

std::chrono::system_clock::time_point modified_time(const struct stat& st) {
  using namespace std::chrono;
  return system_clock::time_point(duration_cast<system_clock::duration>(
      seconds(st.st_mtim.tv_sec) + nanoseconds(st.st_mtim.tv_nsec)));
}

// Removes a partial's file unless a process holds it (a request writing it locks it).
void remove_unless_held(const std::filesystem::path& dir, const std::string& name) {
  const std::string path = (dir / name).string();
  // O_NOFOLLOW refuses a symbolic link, and O_NONBLOCK keeps the open from waiting if the name
  // belongs to a FIFO.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return;
  struct stat st {};
  // LOCK_NB makes a held lock fail at once instead of stalling the caller, who has the mutex; the
  // file then stays.
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
    ::unlink(path.c_str());
  ::close(fd);
}

}  // namespace

bool is_upload_id(std::string_view id) {
  return id.size() == UPLOAD_ID_LENGTH && std::all_of(id.begin(), id.end(), is_hex);
}

std::string partial_name(std::string_view id, std::uint64_t size) {
  // The largest 64-bit size has 20 digits, so to_chars cannot run out of room.
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, size).ptr;
  std::string name(PARTIAL_PREFIX);
  name.append(id).append("-").append(digits, end);
  return name;
}

bool is_partial_name(std::string_view name) { return parse_partial_name(name).has_value(); }

PartialUploads::PartialUploads(const std::filesystem::path& dir) : dir_(dir) {
  // Names are gathered before anything is removed, so the folder does not change under readdir. A
  // folder that cannot be opened gives an empty list.
  std::vector<std::string> names;
  if (DIR* listing = ::opendir(dir.c_str())) {
    while (const dirent* entry = ::readdir(listing))
      if (is_partial_name(entry->d_name)) names.emplace_back(entry->d_name);
    ::closedir(listing);
  }
  const auto now = std::chrono::system_clock::now();
  std::lock_guard lock(mutex_);
  for (const std::string& name : names) {
    struct stat st {};
    if (::lstat((dir_ / name).c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    auto [id, size] = *parse_partial_name(name);
    if (modified_time(st) + LIFETIME < now) {
      remove_unless_held(dir_, name);
      continue;
    }
    // The address stays 0, which keeps partials found at start-up out of the per-address count.
    Entry& entry = entries_[id];
    entry.size = size;
    entry.last_byte = modified_time(st);
  }
}

bool PartialUploads::expired(const std::string& id, const Entry& entry) const {
  // Has to come before the lstat: a live entry may not have its file yet, and a missing file
  // counts as expired below.
  if (entry.live) return false;
  struct stat st {};
  // Gone from the folder (removed by hand, say): nothing is held any more.
  if (::lstat((dir_ / partial_name(id, entry.size)).c_str(), &st) != 0) return true;
  return modified_time(st) + LIFETIME < std::chrono::system_clock::now();
}

void PartialUploads::remove_entry(std::map<std::string, Entry>::iterator it) {
  // The name is built from the entry, so this precedes the erase. The entry goes even when a lock
  // keeps the file.
  remove_unless_held(dir_, partial_name(it->first, it->second.size));
  entries_.erase(it);
}

void PartialUploads::remove_expired() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    // Erasing invalidates the iterator to that element alone, so the next one is taken first.
    auto next = std::next(it);
    if (expired(it->first, it->second)) remove_entry(it);
    it = next;
  }
}

// Drops the oldest idle partials until one more fits the caps; false when the live ones
// alone fill them.
bool PartialUploads::make_room(std::uint32_t address) {
  const auto oldest_idle = [&](bool same_address) {
    auto found = entries_.end();
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
      if (it->second.live || (same_address && it->second.address != address)) continue;
      if (found == entries_.end() || it->second.last_byte < found->second.last_byte) found = it;
    }
    return found;
  };
  for (;;) {
    const auto of_address = static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(),
                      [&](const auto& e) { return e.second.address == address; }));
    // An address at its own cap gives up its own oldest idle partial, so with 16 held its 17th
    // upload costs nobody else's. Below that cap, a full map gives up the oldest idle one of any
    // address.
    const bool address_full = address != 0 && of_address >= MAX_PER_ADDRESS;
    if (!address_full && entries_.size() < MAX_IN_ALL) return true;
    const auto victim = oldest_idle(address_full);
    // Also reached when this address's 16 are all live, even if the map as a whole has room.
    if (victim == entries_.end()) return false;
    remove_entry(victim);
  }
}

std::optional<std::uint64_t> PartialUploads::synced_size(const std::string& name) const {
  const int fd = ::open((dir_ / name).c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct stat st {};
  const bool ok = ::fsync(fd) == 0 && ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  ::close(fd);
  // Failure is kept apart from 0, which means an empty file that is really there.
  if (!ok) return std::nullopt;
  return static_cast<std::uint64_t>(st.st_size);
}

void PartialUploads::remember_finished(const std::string& id, std::uint64_t size) {
  // A repeated id is not queued again, so map and queue hold the same ids and each eviction below
  // removes one from both.
  if (finished_.emplace(id, size).second) finished_order_.push_back(id);
  while (finished_order_.size() > MAX_FINISHED) {
    finished_.erase(finished_order_.front());
    finished_order_.pop_front();
  }
}

PartialUploads::Start PartialUploads::begin(std::string_view id_view, std::uint64_t size,
                                            std::uint64_t offset, std::uint32_t address, int fd) {
  const std::string id(id_view);
  std::lock_guard lock(mutex_);
  // Tested first, so a repeated request for a saved file is answered with its size whatever offset
  // it sends.
  if (auto done = finished_.find(id); done != finished_.end())
    return {Refusal::Finished, {}, done->second};
  auto it = entries_.find(id);
  if (it != entries_.end() && it->second.live) {
    // Still live, its socket is still open: the request ends (under this lock) before it closes.
    if (it->second.fd >= 0 && std::chrono::steady_clock::now() - it->second.last_moved >= DEAD_LINK)
      ::shutdown(it->second.fd, SHUT_RDWR);
    // The shutdown does not free the id; it stays live until end() runs for the old request, so
    // this call is refused too and a later one can succeed.
    return {Refusal::Busy, {}, 0};
  }
  if (it != entries_.end() && expired(it->first, it->second)) {
    remove_entry(it);
    it = entries_.end();
  }
  if (it != entries_.end()) {
    if (it->second.size != size) return {Refusal::WrongSize, {}, 0};
    const std::string name = partial_name(id, size);
    if (const auto held = synced_size(name)) {
      // With 700 bytes held, an offset of 500 is refused and 700 is returned, telling the client
      // where to go on.
      if (*held != offset) return {Refusal::WrongOffset, {}, *held};
      it->second.live = true;
      it->second.fd = fd;
      it->second.last_moved = std::chrono::steady_clock::now();
      return {Refusal::None, name, *held};
    }
    entries_.erase(it);  // its file is gone: nothing is held
  }
  // Checked before any clean-up, so a request with a wrong offset evicts nobody's partial.
  if (offset != 0) return {Refusal::WrongOffset, {}, 0};
  // Expired partials go first, so they do not count towards the caps and cost a resumable one its
  // place.
  remove_expired();
  if (!make_room(address)) return {Refusal::Full, {}, 0};
  Entry& entry = entries_[id];
  entry = Entry{};
  entry.size = size;
  entry.address = address;
  entry.last_byte = std::chrono::system_clock::now();
  entry.live = true;
  entry.fd = fd;
  entry.last_moved = std::chrono::steady_clock::now();
  return {Refusal::None, partial_name(id, size), 0};
}

void PartialUploads::end(std::string_view id_view, End how, std::uint64_t size) {
  const std::string id(id_view);
  std::lock_guard lock(mutex_);
  auto it = entries_.find(id);
  // Done before the lookup, so the id is remembered even if its entry is gone.
  if (how == End::Finished) remember_finished(id, size);
  if (it == entries_.end()) return;
  // A drop() made during the request takes effect here, but only on a cut-off upload; one that
  // finished stays finished.
  if (how == End::Kept && it->second.dropped) how = End::Discarded;
  if (how == End::Kept) {
    it->second.live = false;
    it->second.fd = -1;
    // make_room compares this time to pick the oldest idle partial.
    it->second.last_byte = std::chrono::system_clock::now();
    return;
  }
  // Unlinks directly, since remove_unless_held would leave the file in place if the ending request
  // still had it locked.
  if (how == End::Discarded) ::unlink((dir_ / partial_name(id, it->second.size)).c_str());
  entries_.erase(it);
}

std::optional<PartialUploads::Held> PartialUploads::held(std::string_view id_view) {
  const std::string id(id_view);
  std::lock_guard lock(mutex_);
  if (auto done = finished_.find(id); done != finished_.end()) return Held{done->second, true};
  auto it = entries_.find(id);
  if (it == entries_.end()) return std::nullopt;
  if (expired(it->first, it->second)) {
    remove_entry(it);
    return std::nullopt;
  }
  const auto bytes = synced_size(partial_name(id, it->second.size));
  if (!bytes) {
    // A live entry without a readable file is kept, because its request may yet create it and
    // end() still needs the entry.
    if (!it->second.live) entries_.erase(it);
    return std::nullopt;
  }
  return Held{*bytes, false};
}

void PartialUploads::moved(std::string_view id_view) {
  const std::string id(id_view);
  std::lock_guard lock(mutex_);
  // The steady clock keeps a change of the system time from making a link look dead. An unknown id
  // is ignored.
  if (auto it = entries_.find(id); it != entries_.end())
    it->second.last_moved = std::chrono::steady_clock::now();
}

void PartialUploads::drop(std::string_view id_view) {
  const std::string id(id_view);
  std::lock_guard lock(mutex_);
  auto it = entries_.find(id);
  if (it == entries_.end()) return;
  if (it->second.live) {
    // The request is still writing, so the file is left alone and end() acts on the flag.
    it->second.dropped = true;
    return;
  }
  ::unlink((dir_ / partial_name(id, it->second.size)).c_str());
  entries_.erase(it);
}

std::size_t PartialUploads::count() const {
  std::lock_guard lock(mutex_);
  return entries_.size();
}

}  // namespace tolvane::detail
