// Paints Tolvane's icon, a navy tile with a gold frame and two transfer arrows, to the PNG
// file named by its one argument. Run by the build; needs no display.
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <cstdio>

namespace {

// An arrow along the tile's vertical axis at x, from y_tail to y_head.
void arrow(QPainter& p, qreal x, qreal y_tail, qreal y_head, const QColor& colour) {
  const qreal dir = y_head < y_tail ? -1.0 : 1.0;
  QPen pen(colour, 26.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  p.setPen(pen);
  p.drawLine(QPointF(x, y_tail), QPointF(x, y_head - dir * 40.0));
  QPainterPath head;
  head.moveTo(x, y_head);
  head.lineTo(x - 40.0, y_head - dir * 52.0);
  head.lineTo(x + 40.0, y_head - dir * 52.0);
  head.closeSubpath();
  p.setPen(QPen(colour, 8.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(colour);
  p.drawPath(head);
  p.setBrush(Qt::NoBrush);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: tolvane_make_icon OUTPUT.png\n");
    return 2;
  }
  constexpr int SIZE = 256;
  QImage image(SIZE, SIZE, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  {
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor navy(0x0d, 0x1b, 0x3e);
    const QColor gold(0xc8, 0x96, 0x1c);
    const QColor light(0xfe, 0xf9, 0xe7);
    p.setPen(QPen(gold, 12.0));
    p.setBrush(navy);
    p.drawRoundedRect(QRectF(8, 8, SIZE - 16, SIZE - 16), 44, 44);
    arrow(p, 96, 196, 58, light);  // to the phone
    arrow(p, 160, 60, 198, gold);  // to the desktop
  }
  if (!image.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
    std::fprintf(stderr, "tolvane_make_icon: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
