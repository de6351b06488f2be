#pragma once

#include <QMargins>
#include <QString>
#include <functional>

class QFont;
class QFrame;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;
class QWidget;

namespace tolvane {

// Paints w's whole area in colour (palette Window + auto fill), leaving its children alone.
void fill(QWidget* w, const char* colour);

// Sets w's text colour (palette WindowText).
void set_fg(QWidget* w, const char* colour);

// A label in fg on bg with font; plain text (never markup), no wrapping, no inner padding.
QLabel* make_label(QWidget* parent, const QString& text, const QFont& font, const char* fg,
                   const char* bg);

// A solid band of colour; width or height 0 leaves that direction to the layout.
QFrame* make_band(QWidget* parent, const char* colour, int width, int height);

// A layout on w with the given margins (left, top, right, bottom) and no spacing: every gap in
// the window is an explicit margin, never the style's default. Right to left, the left and
// right margins trade places.
QVBoxLayout* make_column(QWidget* w, QMargins margins = {});
QHBoxLayout* make_row(QWidget* w, QMargins margins = {});

// The button builder: a flat button (no border, no bevel) with the pointing-hand cursor and
// 14/7 px of inner padding that runs action on a click. Normal: `text` on `inset`, 9 pt; accent:
// white on `blue`, 9 pt bold; either turns white on `pressed` while pressed. Enabled, not placed.
QPushButton* make_button(QWidget* parent, const QString& text, std::function<void()> action,
                         bool accent = false);

// Style sheet for every scrollbar of the window: flat, thumb and arrow boxes `border`,
// trough `inset`, border `border`, arrows `secondary_text`.
QString scrollbar_style_sheet();

}  // namespace tolvane
