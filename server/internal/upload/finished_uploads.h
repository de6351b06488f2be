#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// The resumable uploads whose file is saved, remembered in the received folder itself: one
// record per id in the hidden folder ".tolvane-finished", holding the size and the name the
// file got, made durable before the phone hears "ok". A phone whose "ok" was lost asks again
// after a restart too, and learns the name instead of sending the file a second time. A
// record lasts as long as a partial may (its modification time is the moment the file was
// saved); nothing but its age removes it, so no other phone's uploads can push it out. Each
// record stands for a received file and costs less than that file. Any thread.
namespace tolvane::detail {

inline constexpr std::string_view FINISHED_FOLDER = ".tolvane-finished";

class FinishedUploads {
 public:
  // Keeps its records in FINISHED_FOLDER of the received folder `dir` (made with the first
  // one) and removes those older than `lifetime`, now and about hourly while records come.
  FinishedUploads(const std::filesystem::path& dir, std::chrono::seconds lifetime);

  struct Record {
    std::uint64_t size = 0;
    std::string name;  // the received file's name in the folder
  };

  // Writes the record of `id` and syncs it and the folder; throws std::system_error when it
  // cannot.
  void remember(std::string_view id, const Record& record) const;
  // The record of `id`, unless there is none or it has expired (then it goes now).
  std::optional<Record> find(std::string_view id) const;

 private:
  std::filesystem::path path_of(std::string_view id) const;
  void remove_expired() const;

  const std::filesystem::path dir_;  // FINISHED_FOLDER in the received folder
  const std::chrono::seconds lifetime_;
  mutable std::atomic<std::int64_t> next_sweep_{0};  // seconds since the epoch
};

}  // namespace tolvane::detail
