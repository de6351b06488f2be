#include "desktop/cards/qr_view.h"

#include <QPainter>
#include <cmath>

#include "desktop/imaging/qr_image.h"

namespace tolvane {

QrView::QrView(QWidget* parent) : QLabel(parent) {
  setTextFormat(Qt::PlainText);  // its text, shown without a code, is never markup
}

void QrView::set_code(const QString& text) {
  symbol_ = render_qr(text);
  shown_ = QImage();
  setFixedSize(QR_SIDE, QR_SIDE);
  update();
}

void QrView::clear_code() {
  symbol_ = QImage();
  shown_ = QImage();
  update();
}

void QrView::paintEvent(QPaintEvent* event) {
  if (symbol_.isNull()) return QLabel::paintEvent(event);
  // Scaled once per device pixel ratio; the toolkit then copies it pixel for pixel, as its
  // ratio is the screen's.
  const qreal ratio = devicePixelRatioF();
  if (shown_.isNull() || shown_.devicePixelRatio() != ratio) {
    const int side = static_cast<int>(std::lround(QR_SIDE * ratio));
    shown_ = scale_nearest(symbol_, side, side);
    shown_.setDevicePixelRatio(ratio);
  }
  QPainter painter(this);
  painter.drawImage(QPointF(0, 0), shown_);
}

}  // namespace tolvane
