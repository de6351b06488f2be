#include "desktop/single_line.h"

namespace tolvane {
namespace {

bool breaks_the_line(QChar c) {
  const char16_t u = c.unicode();
  if (u == u'\t') return false;
  return u < 0x20 || (u >= 0x7F && u <= 0x9F) || u == 0x2028 || u == 0x2029 || u == 0xFDD0 ||
         u == 0xFDD1;  // the text document's frame marks
}

}  // namespace

QString single_line(const QString& text) {
  QString out = text;  // shared until a character has to change
  for (qsizetype i = 0; i < out.size(); ++i)
    if (breaks_the_line(out.at(i))) out[i] = QChar::ReplacementCharacter;
  return out;
}

}  // namespace tolvane
