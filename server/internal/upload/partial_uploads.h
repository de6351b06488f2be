#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

// The resumable uploads of the received folder. An upload that carries an id keeps its bytes
// in a hidden file of its own, ".tolvane-resume-<id>-<declared size>", until the last byte is
// in; cut off, it stays there to be resumed by a later request with the same id, from any
// address. The file's modification time is the time of its last byte, so the lifetime holds
// across restarts. The id is the only key. Any thread.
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
  // Finished ids remembered, so a phone whose "ok" was lost learns that its file is saved.
  static constexpr std::size_t MAX_FINISHED = 1024;
  // A request writing an id that has brought no byte for this long is taken for a dead link
  // (a phone that roamed to another network): a new request on the id cuts it off.
  static constexpr std::chrono::seconds DEAD_LINK{5};

  // Takes over the partials in `dir` (those of an earlier run included) and removes the
  // expired ones.
  explicit PartialUploads(const std::filesystem::path& dir);
  PartialUploads(const PartialUploads&) = delete;
  PartialUploads& operator=(const PartialUploads&) = delete;

  enum class Refusal {
    None,
    WrongOffset,  // 409: the offset is not what is held
    Busy,         // 409: another request is writing this id
    Finished,     // 409: the file of this id is saved already
    WrongSize,    // 400: the declared size differs from the one the id began with
    Full,         // 503: every partial that could make room is being written
  };

  struct Start {
    Refusal refusal = Refusal::None;
    std::string name;        // the partial's file name, when not refused
    std::uint64_t held = 0;  // bytes held (WrongOffset, Finished: what to tell the client)
  };

  // Begins a request on `id` that arrives on the socket `fd`: a new partial when nothing is
  // held and `offset` is 0 (dropping the oldest idle partials past the caps), else the held
  // one when `offset` is exactly what it holds (synced first, like held()). Unless refused,
  // the id is live until end(). Refused as Busy, it cuts off a live request on a dead link.
  Start begin(std::string_view id, std::uint64_t size, std::uint64_t offset, std::uint32_t address,
              int fd = -1);

  // The live request on `id` received bytes just now.
  void moved(std::string_view id);

  // Ends the request begun on `id`: kept (cut off, to be resumed), finished (named as a
  // received file: remembered as done) or discarded (refused; its file is removed).
  enum class End { Kept, Finished, Discarded };
  void end(std::string_view id, End how, std::uint64_t size = 0);

  struct Held {
    std::uint64_t bytes = 0;
    bool finished = false;
  };
  // What is held for `id`, made durable first (fsync), so the number is never more than a
  // crash would keep; nothing when the desktop holds nothing for it (an expired partial is
  // removed now).
  std::optional<Held> held(std::string_view id);

  // Drops what is held for `id`: now, or when the request writing it ends. The file of a
  // finished id stays.
  void drop(std::string_view id);

  // Partials known now (tests).
  std::size_t count() const;

 private:
  struct Entry {
    std::uint64_t size = 0;
    std::uint32_t address = 0;  // 0 for one found at start-up
    std::chrono::system_clock::time_point last_byte;
    bool live = false;
    bool dropped = false;                              // removed when its live request ends
    int fd = -1;                                       // the live request's socket
    std::chrono::steady_clock::time_point last_moved;  // of the live request
  };

  // Caller holds mutex_.
  bool expired(const std::string& id, const Entry& entry) const;
  void remove_entry(std::map<std::string, Entry>::iterator it);
  void remove_expired();
  bool make_room(std::uint32_t address);
  std::optional<std::uint64_t> synced_size(const std::string& name) const;
  void remember_finished(const std::string& id, std::uint64_t size);

  const std::filesystem::path dir_;
  mutable std::mutex mutex_;
  std::map<std::string, Entry> entries_;           // by id; guarded by mutex_
  std::map<std::string, std::uint64_t> finished_;  // id -> size; guarded by mutex_
  std::deque<std::string> finished_order_;         // guarded by mutex_, oldest first
};

}  // namespace tolvane::detail
