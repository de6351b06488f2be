#pragma once

#include <QPlainTextEdit>

namespace tolvane {

// The transfer log's text box: read-only, word-wrapped, Consolas on #faf7f0 with 8/6 px of
// inner padding and its vertical scrollbar along the right edge. GUI thread only.
class LogBox : public QPlainTextEdit {
  Q_OBJECT

 public:
  explicit LogBox(QWidget* parent = nullptr);

  // Appends "[HH:MM:SS]  " + msg as a new line (local time) and scrolls to the end, wherever
  // the user had scrolled to.
  void append_line(const QString& msg);
};

}  // namespace tolvane
