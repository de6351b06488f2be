#include "desktop/platform/file_drop_target.h"

#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>
#include <algorithm>

namespace tolvane {
namespace {

// Offers a copy when the source allows one; a source that only lets its data be moved away
// is refused, since the queue only ever reads the files.
bool accept_as_copy(QDropEvent* event) {
  if (!(event->possibleActions() & Qt::CopyAction)) {
    event->ignore();
    return false;
  }
  event->setDropAction(Qt::CopyAction);
  event->accept();
  return true;
}

}  // namespace

FileDropTarget::FileDropTarget(QWidget* window) : QObject(window) {
  window->setAcceptDrops(true);
  window->installEventFilter(this);
}

bool FileDropTarget::eventFilter(QObject*, QEvent* event) {
  switch (event->type()) {
    // Any drag is welcome, files or not, so that a drop of something else can be logged.
    case QEvent::DragEnter:
    case QEvent::DragMove:
      accept_as_copy(static_cast<QDropEvent*>(event));
      return true;
    case QEvent::Drop:
      drop(static_cast<QDropEvent*>(event));
      return true;
    default:
      return false;
  }
}

void FileDropTarget::drop(QDropEvent* event) {
  if (!accept_as_copy(event)) return;
  const QMimeData* data = event->mimeData();
  const QList<QUrl> urls = data ? data->urls() : QList<QUrl>();
  const bool any_local =
      std::any_of(urls.begin(), urls.end(), [](const QUrl& url) { return url.isLocalFile(); });
  if (data && !any_local && data->hasFormat(QStringLiteral("text/plain")) &&
      !data->text().isEmpty()) {
    Q_EMIT text_dropped(data->text());
    return;
  }
  if (urls.isEmpty()) {
    Q_EMIT refused(tr("Not queued: the drop holds no files"));
    event->ignore();
    return;
  }
  QStringList paths;
  for (const QUrl& url : urls) {
    if (url.isLocalFile())
      paths.push_back(url.toLocalFile());
    else
      Q_EMIT refused(tr("Not queued: %1 \u2014 not a local file").arg(url.toDisplayString()));
  }
  if (paths.isEmpty()) {
    event->ignore();
    return;
  }
  Q_EMIT files_dropped(paths);
}

}  // namespace tolvane
