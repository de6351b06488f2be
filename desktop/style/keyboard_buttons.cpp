#include "desktop/style/keyboard_buttons.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>

#include "desktop/style/focus_ring.h"

namespace tolvane {
namespace {

// Every stop of the Tab chain is framed: buttons, the link, the queue and the log.
bool framed(const QWidget* widget) { return (widget->focusPolicy() & Qt::TabFocus) != 0; }

bool by_keyboard(Qt::FocusReason reason) {
  return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
         reason == Qt::ShortcutFocusReason;
}

}  // namespace

KeyboardButtons::KeyboardButtons(QWidget* window) : QObject(window), window_(window) {
  // On the application, so widgets made later (queue rows, say) are covered too; only those
  // of this window count.
  qApp->installEventFilter(this);
}

bool KeyboardButtons::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::KeyPress && type != QEvent::FocusIn && type != QEvent::FocusOut) return false;
  auto* widget = qobject_cast<QWidget*>(watched);
  if (widget == nullptr || widget->window() != window_) return false;
  if (type == QEvent::KeyPress) {
    auto* button = qobject_cast<QAbstractButton*>(widget);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (button == nullptr || (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter))
      return false;
    if (key->modifiers() & ~Qt::KeypadModifier) return false;
    if (button->isEnabled()) button->animateClick();
    return true;
  }
  const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
  if (type == QEvent::FocusIn) {
    if (framed(widget) && by_keyboard(reason)) {
      delete ring_;
      ring_ = new FocusRing(widget);
    }
    return false;
  }
  // Another window or a menu taking focus for a while leaves the ring where it was.
  const bool away = reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
  if (ring_ && ring_->parent() == widget && !away) delete ring_;
  return false;
}

}  // namespace tolvane
