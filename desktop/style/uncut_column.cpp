/*
 * Shows one content widget in a column of fixed width that accepts whatever height it is given,
 * and scrolls without a scrollbar when the content is taller. The wheel and keyboard focus change
 * scroll_, and place_content turns it into the content's position. Resizes and the content's
 * layout requests go through place_content too, which keeps the offset in range.
 */
#include "desktop/style/uncut_column.h"

#include <QApplication>
#include <QEvent>
#include <QWheelEvent>
#include <algorithm>

namespace tolvane {

UncutColumn::UncutColumn(int right_margin, int min_width, QWidget* parent)
    : QWidget(parent), right_margin_(right_margin), min_width_(min_width) {
  // Ignored lets the parent layout give any height, so tall content doesn't force the window to
  // grow.
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Ignored);
  connect(qApp, &QApplication::focusChanged, this,
          [this](QWidget*, QWidget* now) { show_focused(now); });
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
  // The minimum includes the margin: with 278 and a margin of 16, content 250 wide gives 278 and
  // content 300 wide gives 316.
  return {std::max(min_width_, content.width() + right_margin_), content.height()};
}

QSize UncutColumn::minimumSizeHint() const { return {sizeHint().width(), 0}; }

void UncutColumn::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  place_content();
}

bool UncutColumn::eventFilter(QObject* watched, QEvent* event) {
  if (watched == content_ && event->type() == QEvent::LayoutRequest) {
    // The column has no layout of its own to pass the new size hint on to its parent.
    updateGeometry();
    place_content();
  }
  return QWidget::eventFilter(watched, event);
}

void UncutColumn::wheelEvent(QWheelEvent* event) {
  const int before = scroll_;
  // A usual wheel notch of 120 moves 60 px. At either end nothing changes, and the ignored event
  // goes on to the parent.
  scroll_ = std::clamp(scroll_ - event->angleDelta().y() / 2, 0, max_scroll());
  if (scroll_ == before) return event->ignore();
  place_content();
  event->accept();
}

int UncutColumn::max_scroll() const {
  if (!content_) return 0;
  return std::max(0, content_->sizeHint().height() - height());
}

void UncutColumn::show_focused(QWidget* widget) {
  if (!content_ || !widget || !content_->isAncestorOf(widget)) return;
  // Content coordinates don't depend on the scroll offset. In a 600 px view at offset 0, a widget
  // spanning 700 to 740 moves the offset to 140.
  const QRect in_content(widget->mapTo(content_, QPoint(0, 0)), widget->size());
  // Up to the widget's top when it is above the view, down to its bottom when it is below.
  if (in_content.top() < scroll_)
    scroll_ = in_content.top();
  else if (in_content.bottom() + 1 > scroll_ + height())
    scroll_ = in_content.bottom() + 1 - height();
  scroll_ = std::clamp(scroll_, 0, max_scroll());
  place_content();
}

void UncutColumn::place_content() {
  if (!content_) return;
  // A taller view or shorter content lowers the limit, so an old offset could leave a gap below
  // the content.
  scroll_ = std::clamp(scroll_, 0, max_scroll());
  content_->setGeometry(0, -scroll_, width() - right_margin_,
                        std::max(height(), content_->sizeHint().height()));
}

}  // namespace tolvane
