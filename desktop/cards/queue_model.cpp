/*
 * Keeps the share queue in one vector and tells attached views of each change. Every edit is
 * bracketed by the begin and end calls of QAbstractItemModel, with the vector changed only between
 * them, so views never see a row count that disagrees with the signals.
 */
#include "desktop/cards/queue_model.h"

#include <QDir>
#include <QFileInfo>
#include <QUuid>

namespace tolvane {
namespace {

// A version-4 UUID from the system's random source, lower-case 8-4-4-4-12.
QString new_token() { return QUuid::createUuid().toString(QUuid::WithoutBraces); }

}  // namespace

int QueueModel::rowCount(const QModelIndex& parent) const {
  // The list is flat: an item has no children, so a valid parent has no rows.
  return parent.isValid() ? 0 : static_cast<int>(items_.size());
}

QVariant QueueModel::data(const QModelIndex& index, int role) const {
  // Also refuses a row past the end or an index of another model, so the lookup below stays within
  // items_.
  if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
    return {};
  const QueueItem& item = items_[static_cast<std::size_t>(index.row())];
  switch (role) {
    case Qt::DisplayRole:
      return item.name;
    case PathRole:
      return item.path;
    case TokenRole:
      return item.token;
    case FolderRole:
      return item.folder;
    default:
      return {};
  }
}

void QueueModel::append(const QStringList& paths) {
  if (paths.isEmpty()) return;
  const int first = rowCount();
  // The range includes its last row: 2 paths added to 3 items announce rows 3 to 4. An empty list
  // would end before it began, hence the early return.
  beginInsertRows({}, first, first + static_cast<int>(paths.size()) - 1);
  items_.reserve(items_.size() + static_cast<std::size_t>(paths.size()));
  for (const QString& path : paths) {
    const QFileInfo info(path);
    // A folder's path may end in '/', whose file name is empty: its name is the folder's own.
    const QString name = info.isDir() ? QDir(path).dirName() : info.fileName();
    items_.push_back(QueueItem{path, name, new_token(), info.isDir()});
  }
  endInsertRows();
}

bool QueueModel::removeRows(int row, int count, const QModelIndex& parent) {
  // Subtracting avoids the overflow that row + count could meet. With 5 items and row 3, a count
  // of 2 passes and 3 is refused; a row past the end leaves nothing to remove, so it is refused
  // too.
  if (parent.isValid() || row < 0 || count < 1 || count > rowCount() - row) return false;
  beginRemoveRows({}, row, row + count - 1);
  items_.erase(items_.begin() + row, items_.begin() + row + count);
  endRemoveRows();
  return true;
}

void QueueModel::clear() {
  if (items_.empty()) return;
  beginResetModel();
  items_.clear();
  endResetModel();
}

}  // namespace tolvane
