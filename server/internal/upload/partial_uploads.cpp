/*
 * Keeps interrupted uploads of one folder resumable. A map from upload id to entry mirrors files
 * whose names carry the id and the declared size, so the constructor can rebuild it from a
 * listing. A request calls begin, which refuses it or marks the entry live; end or finish later
 * clears the mark or the entry and wakes a thread waiting in cut_off. One mutex guards the map,
 * while file sizes are read from disk whenever they are needed. Idle partials are given up for the
 * caps and for disk space, live ones are not.
 */
#include "server/internal/upload/partial_uploads.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <vector>

#include "core/mutex_lock.h"
#include "server/internal/upload/disk_reserve.h"
#include "server/internal/upload/partial_eviction.h"

namespace tolvane::detail {

namespace {

// Lower case only, so an id has a single spelling and therefore a single file name.
bool is_hex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }

// The id and declared size a partial's name holds.
std::optional<std::pair<std::string, std::uint64_t>> parse_partial_name(std::string_view name) {
  if (!name.starts_with(PARTIAL_PREFIX)) return std::nullopt;
  name.remove_prefix(PARTIAL_PREFIX.size());
  // The 2 stands for the dash and at least one digit after the id.
  if (name.size() < UPLOAD_ID_LENGTH + 2 || name[UPLOAD_ID_LENGTH] != '-') return std::nullopt;
  const std::string_view id = name.substr(0, UPLOAD_ID_LENGTH);
  const std::string_view digits = name.substr(UPLOAD_ID_LENGTH + 1);
  // A leading zero is refused because other methods rebuild the name from id and size: "007" would
  // come back as "7" and miss the file. A lone "0" passes.
  if (!is_upload_id(id) || (digits.size() > 1 && digits[0] == '0')) return std::nullopt;
  std::uint64_t size = 0;
  const auto [end, err] = std::from_chars(digits.data(), digits.data() + digits.size(), size);
  // A size too large for 64 bits sets err; trailing characters, as in "12x", leave end short of
  // the last digit.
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
  // O_NOFOLLOW refuses a symbolic link and O_NONBLOCK keeps the open from hanging on a FIFO with
  // no writer; the regular-file test then comes before any unlink.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return;
  struct stat st {};
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
    ::unlink(path.c_str());
  ::close(fd);
}

}  // namespace

bool is_upload_id(std::string_view id) {
  return id.size() == UPLOAD_ID_LENGTH && std::all_of(id.begin(), id.end(), is_hex);
}

std::string partial_name(std::string_view id, std::uint64_t size) {
  // The largest 64-bit value has 20 digits, so to_chars cannot run out of space.
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, size).ptr;
  std::string name(PARTIAL_PREFIX);
  name.append(id).append("-").append(digits, end);
  return name;
}

bool is_partial_name(std::string_view name) { return parse_partial_name(name).has_value(); }

// The two stores are not ordered against each other, so a reader may see the new position with the
// old time. begin compares the position and quiet the time, each on its own.
void PartialUploads::Progress::moved(std::uint64_t now_at) {
  position.store(now_at, std::memory_order_relaxed);
  moved_at.store(std::chrono::steady_clock::now().time_since_epoch().count(),
                 std::memory_order_relaxed);
}

// An unreadable folder leaves the map empty. No cap is applied while loading, so the map may start
// above MAX_IN_ALL until make_room brings it down.
PartialUploads::PartialUploads(const std::filesystem::path& dir,
                               std::optional<std::uint64_t> reserve)
    : dir_(dir), reserve_(reserve), finished_(dir, LIFETIME) {
  std::vector<std::string> names;
  if (DIR* listing = ::opendir(dir.c_str())) {
    while (const dirent* entry = ::readdir(listing))
      if (is_partial_name(entry->d_name)) names.emplace_back(entry->d_name);
    ::closedir(listing);
  }
  const auto now = std::chrono::system_clock::now();
  MutexLock lock(mutex_);
  for (const std::string& name : names) {
    struct stat st {};
    if (::lstat((dir_ / name).c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    // Cannot be empty: only names that parse were collected above.
    auto [id, size] = *parse_partial_name(name);
    if (modified_time(st) + LIFETIME < now) {
      remove_unless_held(dir_, name);
      continue;
    }
    Entry& entry = entries_[id];
    entry.size = size;
    entry.last_byte = modified_time(st);
  }
}

bool PartialUploads::expired(const std::string& id, const Entry& entry) const {
  // begin marks an entry live before it hands out the file name, so a missing file must not count
  // against a live one.
  if (entry.live) return false;
  struct stat st {};
  // Gone from the folder (removed by hand, say): nothing is held any more.
  if (::lstat((dir_ / partial_name(id, entry.size)).c_str(), &st) != 0) return true;
  // Age comes from the file's modification time, which survives a restart; last_byte only orders
  // the partials when one has to go.
  return modified_time(st) + LIFETIME < std::chrono::system_clock::now();
}

std::uint64_t PartialUploads::bytes_of(const std::string& id, const Entry& entry) const {
  struct stat st {};
  if (::lstat((dir_ / partial_name(id, entry.size)).c_str(), &st) != 0) return 0;
  return static_cast<std::uint64_t>(st.st_size);
}

void PartialUploads::remove_entry(Entries::iterator it) {
  remove_unless_held(dir_, partial_name(it->first, it->second.size));
  entries_.erase(it);
}

void PartialUploads::remove_expired() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    // Taken first, since remove_entry invalidates it.
    auto next = std::next(it);
    if (expired(it->first, it->second)) remove_entry(it);
    it = next;
  }
}

// Drops idle partials (partial_eviction.h) until one more fits the caps; false when the live
// ones alone fill them.
bool PartialUploads::make_room(std::uint32_t address) {
  for (;;) {
    const auto of_address = static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(),
                      [&](const auto& e) { return e.second.address == address; }));
    // Address 0 has no cap of its own, only the overall one.
    const bool address_full = address != 0 && of_address >= MAX_PER_ADDRESS;
    if (!address_full && entries_.size() < MAX_IN_ALL) return true;
    std::vector<Entries::iterator> its;
    std::vector<EvictionCandidate> candidates;
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
      its.push_back(it);
      // Live entries are listed too, as they count towards their address's total. They cannot be
      // chosen, so their size is not read.
      candidates.push_back({it->second.address,
                            it->second.live ? 0 : bytes_of(it->first, it->second),
                            it->second.last_byte, it->second.live});
    }
    // An address at its own cap gives up one of its own partials; otherwise the choice is among
    // all of them.
    const auto victim =
        choose_eviction(candidates, address_full ? std::optional(address) : std::nullopt);
    if (!victim) return false;
    remove_entry(its[*victim]);
  }
}

std::optional<std::uint64_t> PartialUploads::room() const {
  struct statvfs fs {};
  if (::statvfs(dir_.c_str(), &fs) != 0) return std::nullopt;
  return room_above_reserve(fs, reserve_);
}

bool PartialUploads::could_fit_locked(std::uint64_t bytes, std::string_view except) const {
  const auto free = room();
  // Unknown free space counts as enough. Past this line bytes exceeds *free, so the subtraction
  // below cannot wrap: 100 wanted with 30 free leaves 70, which fits if idle partials hold 80.
  if (!free || bytes <= *free) return true;
  std::uint64_t idle = 0;
  for (const auto& [id, entry] : entries_)
    if (!entry.live && id != except) idle += bytes_of(id, entry);
  return bytes - *free <= idle;
}

bool PartialUploads::could_fit(std::uint64_t bytes, std::string_view except) {
  MutexLock lock(mutex_);
  return could_fit_locked(bytes, except);
}

// Drops the longest idle partial, whatever its address or size, and measures the disk again after
// each one. Every round erases an entry, so the loop ends. On false the idle partials are already
// gone.
bool PartialUploads::reclaim(std::uint64_t bytes) {
  MutexLock lock(mutex_);
  for (;;) {
    const auto free = room();
    if (!free || bytes <= *free) return true;
    auto victim = entries_.end();
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
      if (it->second.live) continue;
      if (victim == entries_.end() || it->second.last_byte < victim->second.last_byte) victim = it;
    }
    if (victim == entries_.end()) return false;
    remove_entry(victim);
  }
}

std::optional<std::uint64_t> PartialUploads::synced_size(const std::string& name) const {
  const int fd = ::open((dir_ / name).c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct stat st {};
  // The sync precedes the size, so for a file nobody is writing the result counts bytes that are
  // on disk. A failed sync gives nothing rather than a size that a power cut could shrink.
  const bool ok = ::fsync(fd) == 0 && ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  ::close(fd);
  if (!ok) return std::nullopt;
  return static_cast<std::uint64_t>(st.st_size);
}

// moved_at holds raw steady_clock ticks, hence the subtraction of counts before they become a
// duration again.
bool PartialUploads::quiet(const Entry& entry) {
  if (!entry.progress) return false;
  const std::chrono::steady_clock::duration since(
      std::chrono::steady_clock::now().time_since_epoch().count() -
      entry.progress->moved_at.load(std::memory_order_relaxed));
  return since >= QUIET;
}

// The id must be in the map. shutdown wakes a request blocked on the socket but leaves the
// descriptor for that request to close.
bool PartialUploads::cut_off(MutexLock& lock, const std::string& id) {
  const auto it = entries_.find(id);
  // Still live, its socket is still open: the request ends (under this lock) before it closes.
  if (it->second.fd >= 0) ::shutdown(it->second.fd, SHUT_RDWR);
  // Waiting releases the lock so that end or finish can take it; callers must look their iterators
  // up again afterwards. If another request makes the id live first, the wait goes on, up to
  // CUT_OFF_WAIT.
  return ended_.wait_for(lock, CUT_OFF_WAIT, [&]() REQUIRES(mutex_) {
    const auto now = entries_.find(id);
    return now == entries_.end() || !now->second.live;
  });
}

// Settles a live request for the same id first, then a finished upload, an expired partial, a
// resume and last a fresh start. With Refusal::None the entry stays live until end or finish is
// called, and the caller reports its advance through the returned progress.
PartialUploads::Start PartialUploads::begin(std::string_view id_view, std::uint64_t size,
                                            std::uint64_t offset, std::uint32_t address, int fd) {
  const std::string id(id_view);
  MutexLock lock(mutex_);
  auto it = entries_.find(id);
  bool sent_again = false;
  if (it != entries_.end() && it->second.live) {
    // The phone's own retry after its side of the link died, or its browser sending the same
    // request again: the live one is cut off and its bytes made durable, then this one is
    // judged like any resume. Two that race otherwise cannot both write.
    const Entry& live = it->second;
    // With a live request that began at 100 and has reached 400, offset 100 is the same request
    // again and 400 carries on from its end; 250 is Busy unless the live one has gone quiet.
    sent_again = offset == live.started_at;
    const bool at_its_end = live.progress && live.progress->position.load() == offset;
    if (!(sent_again || at_its_end || quiet(live)) || !cut_off(lock, id)) {
      const auto bytes = synced_size(partial_name(id, it->second.size));
      return {Refusal::Busy, {}, bytes.value_or(0), {}, {}};
    }
    it = entries_.find(id);
  }
  if (it == entries_.end()) {
    // Also answers when the live request completed during the wait, because finish records the
    // upload before erasing its entry.
    if (auto done = finished_.find(id)) return {Refusal::Finished, {}, done->size, done->name, {}};
  }
  if (it != entries_.end() && expired(it->first, it->second)) {
    remove_entry(it);
    it = entries_.end();
  }
  const auto progress = std::make_shared<Progress>();
  // Stamps the current time, so the new request is not taken for quiet before its first byte.
  progress->moved(offset);
  if (it != entries_.end()) {
    if (it->second.size != size) return {Refusal::WrongSize, {}, 0, {}, {}};
    const std::string name = partial_name(id, size);
    auto held = synced_size(name);
    // Say the first request began at 100, with 100 told, and wrote up to 400: its repeat cuts the
    // file back to 100. Had the phone been told of 400, the file stays and the answer is
    // WrongOffset with 400.
    if (held && sent_again && it->second.told <= offset && offset < *held &&
        ::truncate((dir_ / name).c_str(), static_cast<off_t>(offset)) == 0)
      held = offset;  // the bytes it replaces were never told of
    if (held) {
      if (*held != offset) return {Refusal::WrongOffset, {}, *held, {}, {}};
      // Only the missing bytes need room: a size of 1000 resumed at 400 asks for 600. The partial
      // itself is left out of what could be given up for it.
      if (!could_fit_locked(size - offset, id)) return {Refusal::NoRoom, {}, *held, {}, {}};
      Entry& entry = it->second;
      entry.live = true;
      entry.fd = fd;
      entry.address = address;  // a phone that roamed holds it from where it is now
      // The phone's offset matches these bytes, so it counts on them; a later refusal must not cut
      // below this.
      entry.told = std::max(entry.told, *held);
      entry.started_at = offset;
      entry.progress = progress;
      return {Refusal::None, name, *held, {}, progress};
    }
    entries_.erase(it);  // its file is gone: nothing is held
  }
  // With nothing held, only a start from zero makes sense; the 0 in the answer says so.
  if (offset != 0) return {Refusal::WrongOffset, {}, 0, {}, {}};
  // Expired partials go first, as they free both space and places. Room is checked before
  // make_room, so no partial is evicted for an upload that could not fit anyway.
  remove_expired();
  if (!could_fit_locked(size, id)) return {Refusal::NoRoom, {}, 0, {}, {}};
  if (!make_room(address)) return {Refusal::Full, {}, 0, {}, {}};
  Entry& entry = entries_[id];
  entry = Entry{};
  entry.size = size;
  entry.address = address;
  entry.last_byte = std::chrono::system_clock::now();
  entry.live = true;
  entry.fd = fd;
  entry.progress = progress;
  return {Refusal::None, partial_name(id, size), 0, {}, progress};
}

// With 400 told and 700 on disk, Refused cuts the file to 400 and another End keeps 700. A dropped
// entry loses its file either way, as does a refused one of which nothing was told.
void PartialUploads::end(std::string_view id_view, End how) {
  const std::string id(id_view);
  MutexLock lock(mutex_);
  auto it = entries_.find(id);
  if (it == entries_.end()) return;
  Entry& entry = it->second;
  const std::string path = (dir_ / partial_name(id, entry.size)).string();
  if (entry.dropped || (how == End::Refused && entry.told == 0)) {
    ::unlink(path.c_str());
    entries_.erase(it);
  } else {
    // Refused: only this request's own bytes go. Cut off: all it brought stays.
    if (how == End::Refused && bytes_of(id, entry) > entry.told &&
        ::truncate(path.c_str(), static_cast<off_t>(entry.told)) != 0) {
      // kept whole then: the bytes beyond are the phone's own, in order, and it resumes after them
    }
    entry.live = false;
    // Once closed, the number may belong to another connection, which cut_off must not shut down.
    entry.fd = -1;
    entry.progress.reset();
    entry.last_byte = std::chrono::system_clock::now();
  }
  ended_.notify_all();
}

void PartialUploads::finish(std::string_view id_view, const FinishedUploads::Record& saved) {
  const std::string id(id_view);
  try {
    // Recorded before the entry goes: in the other order, a begin in between would find neither
    // and start the upload afresh.
    finished_.remember(id, saved);
  } catch (const std::system_error&) {
    // The file is saved all the same; a phone that lost its "ok" may then send it again.
  }
  MutexLock lock(mutex_);
  entries_.erase(id);
  ended_.notify_all();
}

std::optional<PartialUploads::Held> PartialUploads::held(std::string_view id_view) {
  const std::string id(id_view);
  MutexLock lock(mutex_);
  auto it = entries_.find(id);
  if (it != entries_.end() && it->second.live && quiet(it->second)) {
    // The result is not needed: if the request is still live after the wait, the size on disk is
    // reported all the same.
    cut_off(lock, id);
    it = entries_.find(id);
  }
  if (it == entries_.end()) {
    if (auto done = finished_.find(id)) return Held{done->size, true, done->name};
    return std::nullopt;
  }
  if (expired(it->first, it->second)) {
    remove_entry(it);
    return std::nullopt;
  }
  const auto bytes = synced_size(partial_name(id, it->second.size));
  if (!bytes) {
    // A live entry stays, since its request may not have created the file yet and still has to end
    // it.
    if (!it->second.live) entries_.erase(it);
    return std::nullopt;
  }
  // The phone may now resume from this size, so a later Refused must keep these bytes.
  it->second.told = std::max(it->second.told, *bytes);
  return Held{*bytes, false, {}};
}

void PartialUploads::drop(std::string_view id_view) {
  const std::string id(id_view);
  MutexLock lock(mutex_);
  auto it = entries_.find(id);
  if (it == entries_.end()) return;
  if (it->second.live) {
    // The file is still being written, so end removes it when the request stops; if the upload
    // finishes instead, the mark goes with the entry.
    it->second.dropped = true;
    return;
  }
  ::unlink((dir_ / partial_name(id, it->second.size)).c_str());
  entries_.erase(it);
}

std::size_t PartialUploads::count() const {
  MutexLock lock(mutex_);
  return entries_.size();
}

}  // namespace tolvane::detail
