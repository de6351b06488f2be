#include "desktop/cards/log_box.h"

#include <QScrollBar>
#include <QTime>
#include <algorithm>

#include "desktop/single_line.h"
#include "desktop/style/fonts.h"
#include "desktop/style/palette.h"

namespace tolvane {

LogBox::LogBox(QWidget* parent) : QPlainTextEdit(parent) {
  setReadOnly(true);
  setAccessibleName(tr("Transfer log"));
  setMaximumBlockCount(MAX_LINES);
  setFrameShape(QFrame::NoFrame);
  setLineWrapMode(QPlainTextEdit::WidgetWidth);
  // Break at spaces, and inside a word (a long path) only where it meets the edge.
  setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  setFont(mono_font(8));
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setStyleSheet(QStringLiteral("QPlainTextEdit { background-color: %1; color: %2; border: none;"
                               " selection-background-color: %3; selection-color: %2; }")
                    .arg(QLatin1String(LOG_BG), QLatin1String(Palette::text),
                         QLatin1String(Palette::highlight)));
  // Inner padding lies around the text area only, so the scrollbar keeps to the very edge;
  // the margins show the box's own background.
  document()->setDocumentMargin(0);
  setViewportMargins(8, 6, 8, 6);
}

void LogBox::append_line(const QString& msg) { append_lines(QStringList{msg}); }

void LogBox::append_lines(const QStringList& msgs) {
  if (msgs.isEmpty()) return;
  const QString stamp = QLatin1Char('[') +
                        QTime::currentTime().toString(QStringLiteral("HH:mm:ss")) +
                        QLatin1String("]  ");
  // Lines that the kept number would drop at once are never written.
  const qsizetype first = std::max<qsizetype>(0, msgs.size() - MAX_LINES);
  QString text;
  for (qsizetype i = first; i < msgs.size(); ++i) {
    if (i > first) text += QLatin1Char('\n');
    text += stamp;
    text += single_line(msgs[i]);
  }
  appendPlainText(text);  // each line feed starts a line of its own
  QScrollBar* bar = verticalScrollBar();
  bar->setValue(bar->maximum());
}

}  // namespace tolvane
