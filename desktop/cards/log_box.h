#pragma once

#include <QPlainTextEdit>
#include <QStringList>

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
  // the user had scrolled to. A line break or control character in msg shows as U+FFFD, so
  // every message is exactly one line.
  void append_line(const QString& msg);
  // The same for every message, in order, under one time stamp and in one edit of the text,
  // so that thousands of lines cost one layout.
  void append_lines(const QStringList& msgs);
};

}  // namespace tolvane
