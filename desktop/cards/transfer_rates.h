#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <vector>

#include "server/live_transfers.h"

namespace tolvane {

// The speed of each transfer in flight, from the snapshots the window takes at its poll: the
// bytes moved over the last WINDOW of samples, so one slow or quick poll does not jump it.
// A transfer that leaves the table is forgotten. GUI thread (any one thread).
class TransferRates {
 public:
  static constexpr std::chrono::milliseconds WINDOW{3000};
  // The speed needs samples this far apart at least; until then it is unknown.
  static constexpr std::chrono::milliseconds MIN_SPAN{500};

  struct Rated {
    LiveTransfer transfer;
    std::optional<double> bytes_per_second;  // unknown at first
  };

  // Takes a snapshot made at `now` (in the snapshot's order) and rates each transfer in it.
  std::vector<Rated> update(const std::vector<LiveTransfer>& snapshot,
                            std::chrono::steady_clock::time_point now);

 private:
  struct Sample {
    std::chrono::steady_clock::time_point at;
    std::uint64_t done;
  };
  std::map<std::uint64_t, std::deque<Sample>> samples_;  // by transfer id, oldest first
};

}  // namespace tolvane
