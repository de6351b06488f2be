#pragma once

#include <QAbstractListModel>
#include <QStringList>
#include <vector>

#include "desktop/cards/queue_item.h"

namespace tolvane {

// The share queue as a list model: one row per queued file, in the order chosen, each with the
// token it will be shared under; the same file may stand in it more than once. Qt::DisplayRole
// is the name. Every change is one signal for all the rows it touches, so a view follows ten
// thousand files as cheaply as one. GUI thread only.
class QueueModel : public QAbstractListModel {
  Q_OBJECT

 public:
  enum Role { PathRole = Qt::UserRole + 1, TokenRole, FolderRole };

  using QAbstractListModel::QAbstractListModel;

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;

  // Appends one item per path, in order, each named after the path's last component and with
  // a fresh token.
  void append(const QStringList& paths);
  // Removes count items from row on; a range not wholly in the queue changes nothing.
  bool removeRows(int row, int count, const QModelIndex& parent = {}) override;
  // Empties the queue.
  void clear();

  const std::vector<QueueItem>& items() const { return items_; }

 private:
  std::vector<QueueItem> items_;
};

}  // namespace tolvane
