#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "core/mutex.h"

namespace tolvane {

// The texts phones sent, waiting for the window to take them at its poll. At most
// MAX_TEXTS_KEPT wait; one more drops the oldest, which the window would not keep either. Every
// call takes the store's own mutex for a few in-memory steps only, so any thread may call
// either.
class ReceivedTexts {
 public:
  // Appends a text (already checked: UTF-8, not empty, within MAX_TEXT_BYTES).
  void put(std::string text);

  // What take() hands out: the waiting texts, oldest first, and how many were dropped since
  // the last take.
  struct Batch {
    std::vector<std::string> texts;
    std::uint64_t dropped = 0;
  };
  // Removes and returns every waiting text.
  Batch take();

 private:
  Mutex mutex_;
  std::deque<std::string> texts_ GUARDED_BY(mutex_);
  std::uint64_t dropped_ GUARDED_BY(mutex_) = 0;
};

}  // namespace tolvane
