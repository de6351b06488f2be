#pragma once

#include <QString>
#include <QStringList>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "server/transfer_events.h"

namespace tolvane {

// Turns the transfer events waiting in the queue into transfer log lines, a bounded
// number per poll: a flood of downloads (even of empty files) costs the window the same few
// lines every poll, and the log says how many transfers it left out instead of pretending to
// be complete. GUI thread only.
class TransferLogFeed {
 public:
  // Lines one poll may add; older events of the same poll are counted, not shown.
  static constexpr std::size_t MAX_LINES_PER_POLL = 100;

  // What one poll takes: the events it shows, oldest first, and their log messages.
  struct Poll {
    std::vector<TransferEvent> events;
    QStringList lines;
  };

  // Takes every waiting event. The lines are the messages to log, oldest first: one
  // "… 1,234 transfers not shown" line first when events were left out, then one line per
  // shown event (transfer_log_line).
  static Poll take(TransferEvents& events);

  // "… 1 transfer not shown", "… 1,234 transfers not shown".
  static QString not_shown_line(std::uint64_t count);
};

}  // namespace tolvane
