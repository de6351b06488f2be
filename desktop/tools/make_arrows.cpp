// Paints the scrollbar arrows (arrow_up.png, arrow_down.png, arrow_left.png, arrow_right.png)
// in the palette's `secondary_text` into the folder named by its one argument. Run by the build.
#include <QColor>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPolygonF>
#include <cstdio>

#include "desktop/style/palette.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: tolvane_make_arrows FOLDER\n");
    return 2;
  }
  const QDir dir(QString::fromLocal8Bit(argv[1]));
  if (!dir.mkpath(QStringLiteral("."))) return 1;
  constexpr int SIZE = 7;  // a 7 x 7 box; the triangle is 7 wide and 4 high
  struct Arrow {
    const char* name;
    QPolygonF shape;
  };
  const Arrow arrows[] = {
      {"arrow_up.png", QPolygonF({{0, 5.5}, {7, 5.5}, {3.5, 1.5}})},
      {"arrow_down.png", QPolygonF({{0, 1.5}, {7, 1.5}, {3.5, 5.5}})},
      {"arrow_left.png", QPolygonF({{5.5, 0}, {5.5, 7}, {1.5, 3.5}})},
      {"arrow_right.png", QPolygonF({{1.5, 0}, {1.5, 7}, {5.5, 3.5}})},
  };
  for (const Arrow& arrow : arrows) {
    QImage image(SIZE, SIZE, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
      QPainter p(&image);
      p.setRenderHint(QPainter::Antialiasing);
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(tolvane::Palette::secondary_text));
      p.drawPolygon(arrow.shape);
    }
    if (!image.save(dir.filePath(QLatin1String(arrow.name)), "PNG")) {
      std::fprintf(stderr, "tolvane_make_arrows: cannot write %s\n", arrow.name);
      return 1;
    }
  }
  return 0;
}
