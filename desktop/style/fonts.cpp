#include "desktop/style/fonts.h"

#include <QStringList>

namespace tolvane {
namespace {

QFont make_font(const QStringList& families, QFont::StyleHint hint, int points, bool bold) {
  QFont font;
  font.setFamilies(families);
  font.setStyleHint(hint);
  font.setPointSize(points);
  font.setBold(bold);
  return font;
}

}  // namespace

QFont ui_font(int points, bool bold) {
  // The colour emoji face comes last, so it serves only the emoji of icon labels and button
  // texts; left to Qt's own fallback they would come out in a monochrome symbol font.
  return make_font({"Segoe UI", "Noto Sans", "DejaVu Sans", "Noto Color Emoji"}, QFont::SansSerif,
                   points, bold);
}

QFont serif_font(int points, bool bold) {
  return make_font({"Georgia", "DejaVu Serif", "Noto Serif"}, QFont::Serif, points, bold);
}

QFont mono_font(int points, bool bold) {
  return make_font({"Consolas", "DejaVu Sans Mono", "Noto Sans Mono"}, QFont::Monospace, points,
                   bold);
}

}  // namespace tolvane
