/*
 * Turns a bounded batch of transfer events taken from the shared state into display lines for the
 * log, and returns the events themselves beside the text.
 */
#include "desktop/transfer_log_feed.h"

#include <utility>

namespace tolvane {

namespace {

QString qstr(const std::string& text) { return QString::fromStdString(text); }

// 1234567 -> "1,234,567", the same whatever the locale.
QString grouped(std::uint64_t n) {
  QString digits = QString::number(n);
  // Commas go in from the right, so the positions still to come stay valid: 1234567 gets one at 4,
  // then at 1. Stopping at 0 keeps 123456 from starting with a comma.
  for (qsizetype i = digits.size() - 3; i > 0; i -= 3) digits.insert(i, QLatin1Char(','));
  return digits;
}

}  // namespace

QString TransferLogFeed::line_of(const TransferEvent& event) {
  const QString name = qstr(event.name);
  const QString size = qstr(event.size);
  if (event.direction == DIRECTION_UPLOAD)
    return QStringLiteral("[\u2193 Received]   ") + name + QStringLiteral(" (") + size +
           QStringLiteral(") \u2192 ") + qstr(event.path);
  return QStringLiteral("[\u2191 Downloaded] ") + name + QStringLiteral(" (") + size +
         QStringLiteral(") by mobile");
}

QString TransferLogFeed::not_shown_line(std::uint64_t count) {
  return QStringLiteral("\u2026 ") + grouped(count) +
         (count == 1 ? QStringLiteral(" transfer not shown") : QStringLiteral(" transfers not shown"));
}

TransferLogFeed::Poll TransferLogFeed::take(TransferState& state) {
  TransferState::EventBatch batch = state.take_transfer_events(MAX_LINES_PER_POLL);
  Poll poll;
  poll.lines.reserve(static_cast<qsizetype>(batch.events.size()) + 1);
  if (batch.not_shown > 0) poll.lines << not_shown_line(batch.not_shown);
  for (const TransferEvent& event : batch.events) poll.lines << line_of(event);
  // Moved only after the loop has read the events. Lines can outnumber events by one, so the two
  // must not be paired by index.
  poll.events = std::move(batch.events);
  return poll;
}

}  // namespace tolvane
