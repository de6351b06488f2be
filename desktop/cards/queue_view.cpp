#include "desktop/cards/queue_view.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

#include "desktop/cards/queue_model.h"
#include "desktop/cards/queue_row.h"
#include "desktop/style/fonts.h"
#include "desktop/style/metrics.h"
#include "desktop/style/palette.h"
#include "desktop/style/theme.h"

namespace tolvane {
namespace {

constexpr int EDGE = Metrics::queue_edge;
constexpr int GAP = Metrics::queue_gap;

}  // namespace

QueueView::QueueView(QWidget* parent) : QScrollArea(parent) {
  setFrameShape(QFrame::NoFrame);
  setAccessibleName(tr("Share queue"));
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The list is sized here: as wide as the viewport, as tall as all its rows.
  setWidgetResizable(false);
  fill(viewport(), Palette::inset);

  auto* list = new QWidget();
  list->setObjectName(QStringLiteral("queue_list"));
  fill(list, Palette::inset);
  // The margins sit in a layout of their own: a style sheet may reset a label's margins.
  empty_state_ = new QWidget(list);
  auto* empty_layout = make_column(empty_state_, {0, Metrics::queue_empty_padding - EDGE, 0,
                                                  Metrics::queue_empty_padding - EDGE});
  auto* empty_label = make_label(empty_state_, tr("No files chosen \u2014 click Choose Files"),
                                 ui_font(8), Palette::muted_text, Palette::inset);
  empty_label->setObjectName(QStringLiteral("empty_label"));
  empty_label->setAlignment(Qt::AlignCenter);
  empty_layout->addWidget(empty_label);
  setWidget(list);
  list_ = list;
  connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &QueueView::place_rows);
  lay_out();
}

void QueueView::set_model(QAbstractItemModel* model) {
  if (model_) disconnect(model_, nullptr, this, nullptr);
  model_ = model;
  connect(model_, &QAbstractItemModel::rowsInserted, this, &QueueView::lay_out);
  connect(model_, &QAbstractItemModel::rowsRemoved, this, &QueueView::lay_out);
  connect(model_, &QAbstractItemModel::rowsMoved, this, &QueueView::lay_out);
  connect(model_, &QAbstractItemModel::modelReset, this, &QueueView::lay_out);
  connect(model_, &QAbstractItemModel::layoutChanged, this, &QueueView::lay_out);
  connect(model_, &QAbstractItemModel::dataChanged, this, &QueueView::place_rows);
  lay_out();
}

void QueueView::resizeEvent(QResizeEvent* event) {
  QScrollArea::resizeEvent(event);
  lay_out();
}

void QueueView::changeEvent(QEvent* event) {
  QScrollArea::changeEvent(event);
  if (!list_) return;  // still being built
  if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
    row_height_ = 0;
    lay_out();
  }
}

// All rows are as tall as one asks to be (its icon line and margins decide it), so a
// position is a multiplication away.
int QueueView::row_height() {
  if (row_height_ == 0) {
    QueueRow probe(list_);  // under the same ancestors and style sheets as the real rows
    probe.show_item(QStringLiteral("a"), 0);
    probe.ensurePolished();
    row_height_ = probe.sizeHint().height();
  }
  return row_height_;
}

void QueueView::lay_out() {
  const int count = model_ ? model_->rowCount() : 0;
  const int width = viewport()->width();
  empty_state_->setVisible(count == 0);
  qint64 height = 0;
  if (count == 0) {
    const int empty_height = empty_state_->sizeHint().height();
    empty_state_->setGeometry(EDGE, EDGE, width - 2 * EDGE, empty_height);
    height = empty_height + 2 * EDGE;
  } else {
    height = qint64{count} * (row_height() + GAP);  // 1 px above the first, below the last
  }
  const qint64 shown = std::clamp<qint64>(height, viewport()->height(), QWIDGETSIZE_MAX);
  list_->resize(width, static_cast<int>(shown));
  place_rows();
}

void QueueView::place_rows() {
  const int count = model_ ? model_->rowCount() : 0;
  int first = 0;
  int last = -1;
  int pitch = 0;
  if (count > 0) {
    pitch = row_height() + GAP;
    const int top = verticalScrollBar()->value();
    const int bottom = top + viewport()->height();
    first = std::clamp((top - EDGE) / pitch, 0, count - 1);
    last = std::clamp((bottom - EDGE - 1) / pitch, first, count - 1);
  }

  // A row already showing a position still in sight keeps it, so scrolling only moves it.
  std::vector<QueueRow*> in_sight(static_cast<std::size_t>(last - first + 1), nullptr);
  std::vector<QueueRow*> spare;
  for (QueueRow* row : rows_) {
    const int position = row->position();
    QueueRow** slot = position >= first && position <= last
                          ? &in_sight[static_cast<std::size_t>(position - first)]
                          : nullptr;
    if (slot && !*slot)
      *slot = row;
    else
      spare.push_back(row);
  }
  rows_.clear();
  for (int i = first; i <= last; ++i) {
    QueueRow*& row = in_sight[static_cast<std::size_t>(i - first)];
    if (!row && !spare.empty()) {
      row = spare.back();
      spare.pop_back();
    }
    if (!row) row = new_row();
    const QModelIndex index = model_->index(i, 0);
    row->show_item(index.data(Qt::DisplayRole).toString(), i,
                   index.data(QueueModel::FolderRole).toBool());
    row->setGeometry(EDGE, EDGE + i * pitch, list_->width() - 2 * EDGE, row_height_);
    row->show();
    rows_.push_back(row);
  }
  // Tab goes through the rows from the top, as they stand.
  QWidget* before = this;
  for (QueueRow* row : rows_) {
    QWidget::setTabOrder(before, row->remove_button());
    before = row->remove_button();
  }
  // The row whose "✕" was clicked may be among them, still inside its click: delete later.
  for (QueueRow* row : spare) {
    row->hide();
    row->deleteLater();
  }
}

bool QueueView::focusNextPrevChild(bool next) {
  const QWidget* focused = QApplication::focusWidget();
  const int count = model_ ? model_->rowCount() : 0;
  for (QueueRow* row : rows_) {
    if (row->remove_button() != focused) continue;
    const int target = row->position() + (next ? 1 : -1);
    if (target < 0 || target >= count) break;
    if (QueueRow* shown = bring_into_sight(target)) {
      shown->remove_button()->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
      return true;
    }
    break;
  }
  return QScrollArea::focusNextPrevChild(next);
}

// Scrolls just far enough for the whole row at position to show; returns it.
QueueRow* QueueView::bring_into_sight(int position) {
  const int top = EDGE + position * (row_height() + GAP);
  QScrollBar* bar = verticalScrollBar();
  if (top - EDGE < bar->value())
    bar->setValue(top - EDGE);
  else if (top + row_height_ + EDGE > bar->value() + viewport()->height())
    bar->setValue(top + row_height_ + EDGE - viewport()->height());
  for (QueueRow* row : rows_)
    if (row->position() == position) return row;
  return nullptr;
}

QueueRow* QueueView::new_row() {
  auto* row = new QueueRow(list_);
  connect(row, &QueueRow::remove_clicked, this, [this](int position) {
    if (model_) model_->removeRow(position);
  });
  return row;
}

}  // namespace tolvane
