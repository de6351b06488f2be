/*
 * A QLabel that hands its URL to the desktop on a left press or an activation key and leaves other
 * buttons and keys to QLabel.
 */
#include "desktop/cards/link_label.h"

#include <QDesktopServices>
#include <QKeyEvent>
#include <QMouseEvent>
#include <utility>

#include "desktop/platform/accessible_roles.h"

namespace tolvane {

LinkLabel::LinkLabel(const QString& text, QUrl url, QWidget* parent)
    : QLabel(text, parent), url_(std::move(url)) {
  setTextFormat(Qt::PlainText);
  setCursor(Qt::PointingHandCursor);
  setFocusPolicy(Qt::TabFocus);  // a link is reached by Tab, not focused by a click
  set_accessible_role(this, QAccessible::Link);
}

void LinkLabel::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    QDesktopServices::openUrl(url_);
    // Accepted, so the press does not go on to the parent widget.
    event->accept();
    return;
  }
  QLabel::mousePressEvent(event);
}

void LinkLabel::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Return:
    // Key_Return is the main key, Key_Enter the one on the keypad.
    case Qt::Key_Enter:
    case Qt::Key_Space:
      QDesktopServices::openUrl(url_);
      event->accept();
      return;
    default:
      QLabel::keyPressEvent(event);
  }
}

}  // namespace tolvane
