#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/condition_variable.h"
#include "core/mutex.h"
#include "server/internal/upload/finished_uploads.h"

// The resumable uploads of the received folder. An upload that carries an id keeps its bytes
// in a hidden file of its own, ".tolvane-resume-<id>-<declared size>", until the last byte is
// in; cut off, it stays there to be resumed by a later request with the same id, from any
// address. The file's modification time is the time of its last byte, so the lifetime holds
// across restarts. The id is the only key. Space and the caps go to the phones sending now:
// an idle partial gives way to a live upload that needs its room, and at the caps the
// address that holds the most partials loses one first. Any thread.
namespace tolvane::detail {

inline constexpr std::string_view PARTIAL_PREFIX = ".tolvane-resume-";
inline constexpr std::size_t UPLOAD_ID_LENGTH = 32;  // 128 bits in lower-case hex

// True for a well-formed upload id: exactly 32 characters of [0-9a-f].
bool is_upload_id(std::string_view id);
// The partial's file name for an id and a declared size.
std::string partial_name(std::string_view id, std::uint64_t size);
// True for exactly the names partial_name gives.
bool is_partial_name(std::string_view name);

class PartialUploads {
 public:
  static constexpr std::chrono::hours LIFETIME{24};  // after the last byte
  static constexpr std::size_t MAX_PER_ADDRESS = 16;
  static constexpr std::size_t MAX_IN_ALL = 256;
  // A live request that has brought no byte for this long when its id is asked about is
  // taken for a link that died half-way (the phone's side gone, the desktop's still open, as
  // when a phone roams): it is cut off, so that the answer counts every byte it brought.
  static constexpr std::chrono::milliseconds QUIET{500};
  // How long a request that cuts off another on its id waits for that one to end.
  static constexpr std::chrono::seconds CUT_OFF_WAIT{5};

  // Where a live request has got to: the offset its bytes have reached and when the last one
  // came. Written by the request's own thread without a lock, read by others.
  struct Progress {
    std::atomic<std::uint64_t> position{0};
    std::atomic<std::int64_t> moved_at{0};  // steady_clock ticks
    void moved(std::uint64_t now_at);
  };

  // Takes over the partials and finished records in `dir` (those of an earlier run included)
  // and removes the expired ones. `reserve` is the disk reserve setting (disk_reserve.h).
  PartialUploads(const std::filesystem::path& dir, std::optional<std::uint64_t> reserve);
  PartialUploads(const PartialUploads&) = delete;
  PartialUploads& operator=(const PartialUploads&) = delete;

  enum class Refusal {
    None,
    WrongOffset,  // 409: the offset is not what is held
    Busy,         // 409: another request is writing this id
    Finished,     // 409: the file of this id is saved already
    WrongSize,    // 400: the declared size differs from the one the id began with
    Full,         // 503: every partial that could make room is being written
    NoRoom,       // 507: the rest of the declared size cannot fit above the disk reserve
  };

  struct Start {
    Refusal refusal = Refusal::None;
    std::string name;        // the partial's file name, when not refused
    std::uint64_t held = 0;  // bytes held (WrongOffset, Busy, Finished: what to tell the client)
    std::string saved_name;  // Finished: the received file's name
    std::shared_ptr<Progress> progress;  // when not refused: to be kept up to date
  };

  // Begins a request on `id` that arrives on the socket `fd`: a new partial when nothing is
  // held and `offset` is 0 (dropping idle partials past the caps), else the held one when
  // `offset` is exactly what it holds (synced first, like held()). The newest request wins:
  // one live on the id is cut off and waited for when this one starts where that one has got
  // to, or where that one started (a browser sending the same request again, whose bytes
  // then replace that one's, none of them yet told), or when that one is quiet; else this
  // one is Busy. Unless refused, the id is live until end() or finish().
  Start begin(std::string_view id, std::uint64_t size, std::uint64_t offset, std::uint32_t address,
              int fd = -1);

  // Ends the request begun on `id`: kept (cut off, to be resumed), or refused (the bytes of
  // this request go, those an earlier answer told of stay).
  enum class End { Kept, Refused };
  void end(std::string_view id, End how);
  // Ends the request begun on `id` whose file is saved as `saved`: remembered durably first.
  void finish(std::string_view id, const FinishedUploads::Record& saved);

  struct Held {
    std::uint64_t bytes = 0;
    bool finished = false;
    std::string name;  // the received file's, when finished
  };
  // What is held for `id`, made durable first (fsync), so the number is never more than a
  // crash would keep; nothing when the desktop holds nothing for it (an expired partial is
  // removed now). A quiet live request on it is cut off first.
  std::optional<Held> held(std::string_view id);

  // Drops what is held for `id`: now, or when the request writing it ends. The file of a
  // finished id stays.
  void drop(std::string_view id);

  // Whether `bytes` more fit above the disk reserve once every idle partial but `except`'s
  // gave way. A file system that cannot be measured is judged by the writes themselves.
  bool could_fit(std::uint64_t bytes, std::string_view except = {});
  // Removes idle partials, the longest idle first, until `bytes` fit above the disk reserve;
  // false when they still do not.
  bool reclaim(std::uint64_t bytes);

  // Partials known now (tests).
  std::size_t count() const;

 private:
  struct Entry {
    std::uint64_t size = 0;
    std::uint32_t address = 0;  // of its latest request; 0 for one found at start-up
    std::chrono::system_clock::time_point last_byte;
    std::uint64_t told = 0;        // the most bytes an answer said it holds
    std::uint64_t started_at = 0;  // the live request's offset
    bool live = false;
    bool dropped = false;                // removed when its live request ends
    int fd = -1;                         // the live request's socket
    std::shared_ptr<Progress> progress;  // the live request's
  };
  using Entries = std::map<std::string, Entry>;

  bool expired(const std::string& id, const Entry& entry) const REQUIRES(mutex_);
  std::uint64_t bytes_of(const std::string& id, const Entry& entry) const REQUIRES(mutex_);
  void remove_entry(Entries::iterator it) REQUIRES(mutex_);
  void remove_expired() REQUIRES(mutex_);
  bool make_room(std::uint32_t address) REQUIRES(mutex_);
  std::optional<std::uint64_t> room() const;
  bool could_fit_locked(std::uint64_t bytes, std::string_view except) const REQUIRES(mutex_);
  std::optional<std::uint64_t> synced_size(const std::string& name) const;
  // Cuts off the live request on `id` and waits (releasing the lock) until it has ended;
  // false when it is still live after CUT_OFF_WAIT.
  bool cut_off(MutexLock& lock, const std::string& id) REQUIRES(mutex_);
  static bool quiet(const Entry& entry);

  const std::filesystem::path dir_;
  const std::optional<std::uint64_t> reserve_;
  const FinishedUploads finished_;
  mutable Mutex mutex_;
  ConditionVariable ended_;             // a live request ended
  Entries entries_ GUARDED_BY(mutex_);  // by id
};

}  // namespace tolvane::detail
