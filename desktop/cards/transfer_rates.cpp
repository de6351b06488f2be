#include "desktop/cards/transfer_rates.h"

#include <set>

namespace tolvane {

std::vector<TransferRates::Rated> TransferRates::update(const std::vector<LiveTransfer>& snapshot,
                                                        std::chrono::steady_clock::time_point now) {
  std::vector<Rated> out;
  out.reserve(snapshot.size());
  std::set<std::uint64_t> seen;
  for (const LiveTransfer& t : snapshot) {
    seen.insert(t.id);
    std::deque<Sample>& samples = samples_[t.id];
    // A transfer seen for the first time counts from its start, with the bytes it began with.
    if (samples.empty() && t.started < now) samples.push_back({t.started, t.first_done});
    samples.push_back({now, t.done});
    // The oldest sample kept is the last one at least WINDOW old, so the span stays near it.
    while (samples.size() > 2 && now - samples[1].at >= WINDOW) samples.pop_front();
    Rated rated{t, std::nullopt};
    const Sample& first = samples.front();
    const auto span = now - first.at;
    if (span >= MIN_SPAN && t.done >= first.done) {
      rated.bytes_per_second =
          static_cast<double>(t.done - first.done) / std::chrono::duration<double>(span).count();
    }
    out.push_back(std::move(rated));
  }
  std::erase_if(samples_, [&seen](const auto& entry) { return !seen.contains(entry.first); });
  return out;
}

}  // namespace tolvane
