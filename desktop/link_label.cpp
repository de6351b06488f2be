/*
 * A text label that opens its URL as soon as the left button is pressed over it.
 */
#include "desktop/link_label.h"

#include <QDesktopServices>
#include <QMouseEvent>
#include <utility>

namespace tolvane {

LinkLabel::LinkLabel(const QString& text, QUrl url, QWidget* parent)
    : QLabel(text, parent), url_(std::move(url)) {
  // Keeps markup in the text from being rendered as rich text.
  setTextFormat(Qt::PlainText);
  setCursor(Qt::PointingHandCursor);
}

void LinkLabel::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    QDesktopServices::openUrl(url_);
    event->accept();
    return;
  }
  QLabel::mousePressEvent(event);
}

}  // namespace tolvane
