/*
 * Finds the end of the first line, shortens it to the limit, and only then has single_line() mark
 * what remains.
 */
#include "desktop/text_preview.h"

#include <algorithm>

#include "desktop/single_line.h"

namespace tolvane {

QString text_preview(const QString& text, qsizetype max_chars) {
  static const QChar ELLIPSIS(0x2026);
  qsizetype end = 0;
  while (end < text.size() && text.at(end) != u'\n' && text.at(end) != u'\r' &&
         text.at(end) != QChar(0x2028) && text.at(end) != QChar(0x2029) &&
         text.at(end) != QChar(0x85))
    ++end;
  bool cut = end < text.size();
  if (end > max_chars) {
    // With max_chars 100, a 150-character line keeps 99.
    end = std::max<qsizetype>(0, max_chars - 1);  // room for the ellipsis
    // The cut would split a pair, so its first half goes too.
    if (end > 0 && text.at(end).isLowSurrogate()) --end;
    cut = true;
  }
  QString line = single_line(text.left(end));
  if (cut) line += ELLIPSIS;
  return line;
}

}  // namespace tolvane
