/*
 * Reports the content's width to the outer layout but lets that layout choose the height, then
 * places the content itself instead of using a layout. Placement is redone when the content is
 * set, when the cell is resized and when the content asks for a new layout.
 */
#include "desktop/style/uncut_column.h"

#include <QEvent>
#include <algorithm>

namespace tolvane {

UncutColumn::UncutColumn(int right_margin, int min_width, QWidget* parent)
    : QWidget(parent), right_margin_(right_margin), min_width_(min_width) {
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Ignored);
}

void UncutColumn::set_content(QWidget* content) {
  content_ = content;
  content_->setParent(this);
  // The content's own layout tells when what it asks for changes.
  content_->installEventFilter(this);
  updateGeometry();
  place_content();
}

QSize UncutColumn::sizeHint() const {
  if (!content_) return {min_width_, 0};
  const QSize content = content_->sizeHint();
  return {std::max(min_width_, content.width() + right_margin_), content.height()};
}

QSize UncutColumn::minimumSizeHint() const { return {sizeHint().width(), 0}; }

void UncutColumn::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  place_content();
}

bool UncutColumn::eventFilter(QObject* watched, QEvent* event) {
  if (watched == content_ && event->type() == QEvent::LayoutRequest) {
    // Both calls are needed: if the cell's own size stays the same, no resize event follows to
    // place the content.
    updateGeometry();
    place_content();
  }
  return QWidget::eventFilter(watched, event);
}

void UncutColumn::place_content() {
  if (!content_) return;
  // In a cell 300 high, content asking for 420 gets 420 and loses the lowest 120; in one 500 high
  // it is stretched to 500.
  content_->setGeometry(0, 0, width() - right_margin_,
                        std::max(height(), content_->sizeHint().height()));
}

}  // namespace tolvane
