#pragma once

#include <QObject>
#include <QStringList>

class QDropEvent;
class QWidget;

namespace tolvane {

// Makes a whole window a drop target for files: a drag over any part of it gets the
// platform's copy feedback, and a drop hands the local files it holds, in their order, to
// files_dropped. Links that are no local file are left out with a log line (refused). A drop
// of text, or of links none of which is a local file (a link dragged from a browser), is a
// text to share: text_dropped. A drop of neither gets a log line. Drops are always copies, so
// a file manager never moves the file away. The window's own widgets see nothing of it (the
// read-only log box ignores drops and passes them up). GUI thread only; the target lives as
// long as the window.
class FileDropTarget : public QObject {
  Q_OBJECT

 public:
  explicit FileDropTarget(QWidget* window);

 Q_SIGNALS:
  // The local files of a drop, in their order.
  void files_dropped(const QStringList& paths);
  // A log line for what a drop held that cannot be queued.
  void refused(const QString& msg);
  // The text of a drop that holds no local file.
  void text_dropped(const QString& text);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void drop(QDropEvent* event);
};

}  // namespace tolvane
