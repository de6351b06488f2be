/*
 * Exercises lanczos_scale on small images built in memory, checking properties of the result
 * instead of comparing it with stored pictures. The cases cover the output size, flat colours, a
 * fine pattern that could alias, a transparent edge and rejected arguments. Slots ending in _data
 * fill a table, and Qt Test runs the slot of the same name once per row, fetching the columns by
 * name. No state is shared between slots, so each can run alone.
 */
#include <QImage>
#include <QTest>
#include <stdexcept>

#include "desktop/imaging/lanczos.h"

using tolvane::lanczos_scale;

class LanczosTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void output_has_exactly_the_asked_size_data() {
    QTest::addColumn<QSize>("from");
    QTest::addColumn<QSize>("to");
    QTest::newRow("big square down") << QSize(512, 512) << QSize(64, 64);
    QTest::newRow("wide down") << QSize(300, 20) << QSize(64, 64);
    // Mixed directions in one call: the width grows from 7 to 40 while the height shrinks 12.5
    // times.
    QTest::newRow("tall down") << QSize(7, 500) << QSize(40, 40);
    QTest::newRow("one pixel up") << QSize(1, 1) << QSize(64, 64);
    QTest::newRow("odd up") << QSize(13, 9) << QSize(40, 40);
    QTest::newRow("same size") << QSize(64, 64) << QSize(64, 64);
    QTest::newRow("to one pixel") << QSize(50, 30) << QSize(1, 1);
  }
  void output_has_exactly_the_asked_size() {
    QFETCH(QSize, from);
    QFETCH(QSize, to);
    QImage src(from, QImage::Format_RGB32);
    src.fill(QColor(10, 200, 30));
    const QImage out = lanczos_scale(src, to.width(), to.height());
    QCOMPARE(out.size(), to);
  }

  // Weights sum to one with every kernel width, so a flat colour (alpha included) survives
  // any scale exactly, edges too.
  void constant_image_stays_constant_data() {
    QTest::addColumn<QSize>("from");
    QTest::addColumn<QSize>("to");
    QTest::newRow("shrink 5x") << QSize(320, 320) << QSize(64, 64);
    QTest::newRow("shrink one axis, grow other") << QSize(300, 10) << QSize(40, 40);
    QTest::newRow("grow") << QSize(3, 5) << QSize(64, 64);
  }
  void constant_image_stays_constant() {
    QFETCH(QSize, from);
    QFETCH(QSize, to);
    const QColor colour(200, 60, 120, 180);
    QImage src(from, QImage::Format_ARGB32);
    src.fill(colour);
    const QImage out = lanczos_scale(src, to.width(), to.height());
    // The comparison is exact, with no tolerance, so a rounding error of one level in any channel,
    // alpha included, fails.
    for (int y = 0; y < out.height(); ++y)
      for (int x = 0; x < out.width(); ++x) QCOMPARE(out.pixelColor(x, y).rgba(), colour.rgba());
  }

  // A one-pixel checkerboard shrunk must come out as an even grey: a filter without the
  // widened kernel (or nearest-neighbour sampling) keeps black and white extremes.
  void shrunk_checkerboard_does_not_alias_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::newRow("256 to 64") << 256 << 64;
    QTest::newRow("256 to 40") << 256 << 40;
    // 333 / 64 is about 5.2, not a whole number, so output pixels fall at varying offsets against
    // the pattern, unlike 256 / 64 = 4.
    QTest::newRow("333 to 64") << 333 << 64;
  }
  void shrunk_checkerboard_does_not_alias() {
    QFETCH(int, from);
    QFETCH(int, to);
    QImage src(from, from, QImage::Format_RGB32);
    for (int y = 0; y < from; ++y)
      for (int x = 0; x < from; ++x) src.setPixel(x, y, (x + y) % 2 ? 0xffffffff : 0xff000000);
    const QImage out = lanczos_scale(src, to, to);
    for (int y = 0; y < to; ++y)
      for (int x = 0; x < to; ++x) {
        const int grey = qGray(out.pixel(x, y));
        // Half black and half white averages 127.5, so 111 to 144 leaves room for ripple but not
        // for surviving extremes.
        QVERIFY2(grey > 110 && grey < 145,
                 qPrintable(QStringLiteral("(%1, %2): %3").arg(x).arg(y).arg(grey)));
      }
  }

  // Transparent pixels carry no colour into their opaque neighbours.
  void transparent_neighbours_do_not_darken_colour() {
    QImage src(8, 1, QImage::Format_ARGB32);
    // Qt::transparent is black with zero alpha; averaging it unweighted with red in equal parts
    // would give a red of about 127 instead of 255.
    src.fill(Qt::transparent);
    for (int x = 4; x < 8; ++x) src.setPixelColor(x, 0, QColor(255, 0, 0));
    const QImage out = lanczos_scale(src, 32, 1);
    for (int x = 0; x < 32; ++x) {
      const QColor c = out.pixelColor(x, 0);
      // Nearly transparent pixels are skipped, since 8-bit rounding makes their colour unreliable.
      if (c.alpha() > 8) {
        QVERIFY2(c.red() >= 250, qPrintable(QString::number(c.red())));
        QVERIFY(c.green() < 6 && c.blue() < 6);
      }
    }
  }

  void bad_arguments_throw() {
    QImage src(4, 4, QImage::Format_RGB32);
    src.fill(Qt::white);
    // Each call has one bad argument, so the throw has a single cause; a default QImage is null.
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, lanczos_scale(QImage(), 4, 4));
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, lanczos_scale(src, 0, 4));
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, lanczos_scale(src, 4, -1));
  }
};

QTEST_APPLESS_MAIN(LanczosTest)
#include "lanczos_test.moc"
