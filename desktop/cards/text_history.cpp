/*
 * Puts incoming texts at the front, so a batch {a, b} gives b, a, then drops the oldest beyond the
 * limit.
 */
#include "desktop/cards/text_history.h"

#include "core/constants.h"

namespace tolvane {

void TextHistory::add(const QStringList& texts) {
  if (texts.isEmpty()) return;
  const QDateTime now = QDateTime::currentDateTime();
  for (const QString& text : texts) texts_.insert(texts_.begin(), ReceivedText{text, now});
  if (texts_.size() > MAX_TEXTS_KEPT) texts_.resize(MAX_TEXTS_KEPT);
  Q_EMIT changed();
}

}  // namespace tolvane
