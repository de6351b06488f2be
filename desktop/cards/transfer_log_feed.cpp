#include "desktop/cards/transfer_log_feed.h"

#include <QCoreApplication>
#include <algorithm>
#include <utility>

#include "desktop/cards/transfer_log_line.h"

namespace tolvane {

namespace {

// The log's words, under the catalogue's context of the transfer log.
struct Texts {
  Q_DECLARE_TR_FUNCTIONS(tolvane::TransferLog)
};

// 1234567 -> "1,234,567", the same whatever the locale.
QString grouped(std::uint64_t n) {
  QString digits = QString::number(n);
  // Commas go in from the right, so no insertion shifts a position still to come: 1234567 gets one
  // at 4, then one at 1.
  for (qsizetype i = digits.size() - 3; i > 0; i -= 3) digits.insert(i, QLatin1Char(','));
  return digits;
}

}  // namespace

QString TransferLogFeed::not_shown_line(std::uint64_t count) {
  // The plural form follows the last digits, which a count past int keeps.
  const int form = static_cast<int>(std::min<std::uint64_t>(count, 1000000000 + count % 100));
  return (count == 1 ? Texts::tr("\u2026 %1 transfer not shown")
                     : Texts::tr("\u2026 %1 transfers not shown", nullptr, form))
      .arg(grouped(count));
}

TransferLogFeed::Poll TransferLogFeed::take(TransferEvents& events) {
  TransferEvents::Batch batch = events.take_batch(MAX_LINES_PER_POLL);
  Poll poll;
  poll.lines.reserve(static_cast<qsizetype>(batch.events.size()) + 1);
  if (batch.not_shown > 0) poll.lines << not_shown_line(batch.not_shown);
  for (const TransferEvent& event : batch.events) poll.lines << transfer_log_line(event);
  // Moved only now, because the loop above still reads the events.
  poll.events = std::move(batch.events);
  return poll;
}

}  // namespace tolvane
