#include "desktop/style/theme.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

#include "desktop/style/contrast.h"
#include "desktop/style/fonts.h"
#include "desktop/style/palette.h"

namespace tolvane {

void fill(QWidget* w, const char* colour) {
  QPalette pal = w->palette();
  pal.setColor(QPalette::Window, QColor(shade(colour)));
  w->setPalette(pal);
  w->setAutoFillBackground(true);
}

void set_fg(QWidget* w, const char* colour) {
  QPalette pal = w->palette();
  pal.setColor(QPalette::WindowText, QColor(shade(colour)));
  w->setPalette(pal);
}

QLabel* make_label(QWidget* parent, const QString& text, const QFont& font, const char* fg,
                   const char* bg) {
  auto* label = new QLabel(text, parent);
  // Names and paths from outside show as they are, never as markup.
  label->setTextFormat(Qt::PlainText);
  label->setFont(font);
  set_fg(label, fg);
  fill(label, bg);
  return label;
}

namespace {

template <class Layout>
Layout* tight(QWidget* w, QMargins margins) {
  auto* layout = new Layout(w);
  // Qt mirrors a layout's items right to left, not its margins: the side given as left is
  // the side the text starts on.
  if (w->layoutDirection() == Qt::RightToLeft)
    margins = QMargins(margins.right(), margins.top(), margins.left(), margins.bottom());
  layout->setContentsMargins(margins);
  layout->setSpacing(0);
  return layout;
}

}  // namespace

QVBoxLayout* make_column(QWidget* w, QMargins margins) { return tight<QVBoxLayout>(w, margins); }

QHBoxLayout* make_row(QWidget* w, QMargins margins) { return tight<QHBoxLayout>(w, margins); }

QFrame* make_band(QWidget* parent, const char* colour, int width, int height) {
  auto* band = new QFrame(parent);
  fill(band, colour);
  // A zero sets no limit: (4, 0) is a strip 4 px wide of free height, (0, 1) a rule 1 px high of
  // free width.
  if (width > 0) band->setFixedWidth(width);
  if (height > 0) band->setFixedHeight(height);
  return band;
}

QPushButton* make_button(QWidget* parent, const QString& text, std::function<void()> action,
                         bool accent) {
  auto* button = new QPushButton(text, parent);
  button->setFont(ui_font(9, accent));
  button->setCursor(Qt::PointingHandCursor);
  // A style sheet colour holds in every state, so the disabled text is named explicitly,
  // as the toolkit's own disabled colour; otherwise a disabled button looks enabled.
  const QString disabled_text =
      button->palette().color(QPalette::Disabled, QPalette::ButtonText).name();
  // The pressed colours are shared by both kinds of button. The disabled rule changes only the
  // text, so the background stays that of the normal state.
  button->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; color: %2; border: 0px;"
                                       " padding: 7px 14px; }"
                                       " QPushButton:pressed { background-color: %3; color: %4; }"
                                       " QPushButton:disabled { color: %5; }")
                            .arg(QLatin1String(accent ? Palette::blue : Palette::inset),
                                 QLatin1String(accent ? WHITE : Palette::text),
                                 QLatin1String(Palette::pressed), QLatin1String(WHITE),
                                 disabled_text));
  // The button is also the context object, so the connection ends with it. Whatever action refers
  // to must stay alive as long as the button can be clicked, and action must not be empty, or the
  // call throws std::bad_function_call.
  QObject::connect(button, &QPushButton::clicked, button,
                   [action = std::move(action)] { action(); });
  return button;
}

QString scrollbar_style_sheet() {
  // The arrow images are painted in `secondary_text` at build time (tools/make_arrows.cpp).
  const QString sheet = QStringLiteral(R"(
QScrollBar:vertical { background: %1; border: 1px solid %2; width: 16px; margin: 16px 0 16px 0; }
QScrollBar:horizontal { background: %1; border: 1px solid %2; height: 16px; margin: 0 16px 0 16px; }
QScrollBar::handle { background: %2; border: none; }
QScrollBar::handle:vertical { min-height: 20px; }
QScrollBar::handle:horizontal { min-width: 20px; }
QScrollBar::add-line, QScrollBar::sub-line { background: %3; border: 1px solid %3;
  subcontrol-origin: margin; }
QScrollBar::add-line:vertical { height: 14px; subcontrol-position: bottom; }
QScrollBar::sub-line:vertical { height: 14px; subcontrol-position: top; }
QScrollBar::add-line:horizontal { width: 14px; subcontrol-position: right; }
QScrollBar::sub-line:horizontal { width: 14px; subcontrol-position: left; }
QScrollBar::up-arrow:vertical { image: url(:/theme/arrow_up.png); width: 7px; height: 7px; }
QScrollBar::down-arrow:vertical { image: url(:/theme/arrow_down.png); width: 7px; height: 7px; }
QScrollBar::left-arrow:horizontal { image: url(:/theme/arrow_left.png); width: 7px; height: 7px; }
QScrollBar::right-arrow:horizontal { image: url(:/theme/arrow_right.png); width: 7px; height: 7px; }
QScrollBar::add-page, QScrollBar::sub-page { background: none; }
)");
  // With high contrast the thumb and edges darken; the arrow boxes keep their light grey, on
  // which the arrows are drawn.
  return sheet.arg(QLatin1String(Palette::inset), QLatin1String(shade(Palette::border)),
                   QLatin1String(Palette::border));
}

}  // namespace tolvane
