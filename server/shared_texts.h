#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/mutex.h"

namespace tolvane {

// A text the desktop user shares with phones.
struct SharedText {
  std::string id;                                // unique in this run: "1", "2", ...
  std::string text;                              // UTF-8, 1 to MAX_TEXT_BYTES bytes
  std::chrono::system_clock::time_point shared;  // when it was shared
};

// The texts the desktop user shares, beside the shared files: the window adds and withdraws,
// the connections list. At most MAX_TEXTS_KEPT are kept; sharing one more drops the oldest.
// Every call takes the store's own mutex for a few in-memory steps and copies in and out, so
// any thread may call any of them.
class SharedTexts {
 public:
  enum class Refusal { None, Empty, TooLarge, NotUtf8 };
  struct Added {
    std::optional<std::string> id;    // the new text's id; empty when refused
    Refusal refusal = Refusal::None;  // why, when refused
  };

  // Shares `text` and returns its id; refuses an empty text, one past MAX_TEXT_BYTES and
  // bytes that are not UTF-8, and then changes nothing.
  Added add(std::string text);

  // Withdraws the text with exactly this id; false when there is none.
  bool remove(std::string_view id);
  // Withdraws every text.
  void clear();

  // A copy of every text, newest first.
  std::vector<SharedText> list() const;

 private:
  mutable Mutex mutex_;
  std::deque<SharedText> texts_ GUARDED_BY(mutex_);  // oldest first
  std::uint64_t last_id_ GUARDED_BY(mutex_) = 0;
};

}  // namespace tolvane
