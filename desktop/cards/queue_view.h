#pragma once

#include <QScrollArea>
#include <vector>

class QAbstractItemModel;
class QLabel;

namespace tolvane {

class QueueRow;

// The view of the share queue inside its fixed-height area: the list scrolls with the themed
// scrollbar, its rows span the visible width, 1 px apart from each other and from the edges,
// and an empty queue shows "No files chosen — click Choose Files". Only the rows in sight are
// widgets: the list is as tall as all rows together, and as it scrolls the same few rows are
// moved and handed the items that come into sight. The model's Qt::DisplayRole is the name; a
// row's "✕" removes its row from the model. GUI thread only.
// Not a QListView with a painted delegate: each row's "✕" is a real button, a Tab stop with
// the focus ring that screen readers announce as "Remove <name>"; a delegate's painted button
// is in no accessibility tree, and persistent editors would make a widget for every file.
class QueueView : public QScrollArea {
  Q_OBJECT

 public:
  explicit QueueView(QWidget* parent = nullptr);

  // The model to show; it must outlive the view.
  void set_model(QAbstractItemModel* model);

  // The rows in sight, top to bottom; rows()[k]->position() is its row in the model.
  const std::vector<QueueRow*>& rows() const { return rows_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  // Tab and Shift+Tab on a row's "✕" go to the next or previous item's, scrolling it into
  // sight, so the keyboard walks the whole queue; past its ends they leave the list.
  bool focusNextPrevChild(bool next) override;

 private:
  int row_height();   // one row's height, measured once per font and style
  void lay_out();     // the list's size after the model or the width changed, then the rows
  void place_rows();  // rows for the positions in sight, the rest deleted
  QueueRow* new_row();
  QueueRow* bring_into_sight(int position);

  QAbstractItemModel* model_ = nullptr;
  QWidget* list_ = nullptr;         // as tall as every row, carried by the scroll area
  QWidget* empty_state_ = nullptr;  // the empty-state label with its margins
  std::vector<QueueRow*> rows_;
  int row_height_ = 0;  // 0 until a row has been measured
};

}  // namespace tolvane
