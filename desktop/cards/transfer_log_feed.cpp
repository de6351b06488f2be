/*
 * Drains one batch of transfer events and turns it into log text, with the count of omitted
 * transfers ahead of the lines for the events themselves.
 */
#include "desktop/cards/transfer_log_feed.h"

#include <utility>

#include "desktop/cards/transfer_log_line.h"

namespace tolvane {

namespace {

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
  return QStringLiteral("\u2026 ") + grouped(count) +
         (count == 1 ? QStringLiteral(" transfer not shown")
                     : QStringLiteral(" transfers not shown"));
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
