#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace tolvane {

// "Share Text…": a small dialog with a text box, filled with `initial` (the clipboard's text,
// say), and OK and Cancel. OK is enabled while the box holds something and at most
// MAX_TEXT_BYTES of UTF-8; past that a line under the box says so. GUI thread only.
class ShareTextDialog : public QDialog {
  Q_OBJECT

 public:
  explicit ShareTextDialog(const QString& initial, QWidget* parent = nullptr);

  QString text() const;

 private:
  void check();

  QPlainTextEdit* box_;
  QLabel* problem_;
  QPushButton* ok_;
};

}  // namespace tolvane
