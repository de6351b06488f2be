/*
 * Paints a thin frame over a target widget and keeps it at the target's size. The constructor
 * picks the colour once, from a pixel of the target, then places the ring on top and filters the
 * target's events. Later resizes reshape the frame, but its colour stays.
 */
#include "desktop/style/focus_ring.h"

#include <QEvent>
#include <QImage>
#include <QPainter>

#include "desktop/style/metrics.h"
#include "desktop/style/palette.h"

namespace tolvane {
namespace {

constexpr int RING_PX = Metrics::focus_ring;

// The widget's own colour: a pixel of its padding, just inside the left edge, mid-height.
QColor own_colour(QWidget& widget) {
  const QImage look = widget.grab(QRect(RING_PX + 1, widget.height() / 2, 1, 1)).toImage();
  return look.isNull() ? QColor(Palette::card) : look.pixelColor(0, 0);
}

}  // namespace

FocusRing::FocusRing(QWidget* target) : QWidget(target) {
  setObjectName(QStringLiteral("focus_ring"));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  setFocusPolicy(Qt::NoFocus);
  // Sampled before show(), so the pixel can't be the ring's own. #1e3a7a has lightness 0.30 and
  // gets gold; #e8e3da has 0.88 and gets blue.
  colour_ = own_colour(*target).lightnessF() < 0.5 ? QColor(Palette::gold) : QColor(Palette::blue);
  setGeometry(target->rect());
  target->installEventFilter(this);
  show();
  raise();
}

bool FocusRing::eventFilter(QObject* watched, QEvent* event) {
  // No layout manages the ring, so it must follow the target's size itself; as a child it moves
  // along unaided.
  if (watched == parent() && event->type() == QEvent::Resize)
    setGeometry(static_cast<QWidget*>(watched)->rect());
  return QWidget::eventFilter(watched, event);
}

void FocusRing::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QRect r = rect();
  painter.fillRect(0, 0, r.width(), RING_PX, colour_);
  painter.fillRect(0, r.height() - RING_PX, r.width(), RING_PX, colour_);
  painter.fillRect(0, 0, RING_PX, r.height(), colour_);
  painter.fillRect(r.width() - RING_PX, 0, RING_PX, r.height(), colour_);
}

}  // namespace tolvane
