#pragma once

#include <QPlainTextEdit>

namespace tolvane {

// The transfer log's text box: read-only, word-wrapped, Consolas on #faf7f0 with 8/6 px of
// inner padding and its vertical scrollbar along the right edge. Keeps the last MAX_LINES
// lines; older ones are removed as new ones come. GUI thread only.
class LogBox : public QPlainTextEdit {
  Q_OBJECT

 public:
  static constexpr int MAX_LINES = 5000;

  explicit LogBox(QWidget* parent = nullptr);

  // Appends "[HH:MM:SS]  " + msg as a new line (local time) and scrolls to the end, wherever
  // the user had scrolled to.
  void append_line(const QString& msg);
};

}  // namespace tolvane
