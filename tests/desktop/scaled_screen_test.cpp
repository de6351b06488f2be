// The window on a scaled screen (run with QT_SCALE_FACTOR set, as ctest does at 1.25, 1.5 and
// 2): the QR code is drawn at device pixels, two colours, sharp module edges, and reads back;
// the header icon is resampled for its device size.
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QSet>
#include <QTest>
#include <cmath>

#include "desktop/cards/connect_card.h"
#include "desktop/imaging/qr_image.h"
#include "desktop/style/nav_bar.h"
#include "tests/desktop/support/harness.h"
#include "tests/desktop/support/qr_decode.h"

using namespace tolvane;

class ScaledScreenTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void qr_code_and_header_icon_are_drawn_at_device_pixels() {
    const qreal ratio = qApp->devicePixelRatio();
    QVERIFY2(ratio > 1, "run with QT_SCALE_FACTOR above 1");
    const auto device = [ratio](int side) { return static_cast<int>(std::lround(side * ratio)); };

    QTemporaryDir icon_dir;
    QImage source(256, 256, QImage::Format_RGB32);
    source.fill(QColor(200, 40, 90));
    const QString icon = icon_dir.filePath(QStringLiteral("icon.png"));
    QVERIFY(source.save(icon));

    tolvane::test::Harness harness;
    QPointer<MainWindow> app = harness.open(icon.toStdString());
    QVERIFY(QTest::qWaitForWindowExposed(app));
    auto* card = app->findChild<ConnectCard*>();
    QVERIFY(card);

    // Exactly the symbol sampled at the device size: nothing scales it after that.
    const QImage shown = card->qr_label()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.size(), QSize(device(234), device(234)));
    QImage want = scale_nearest(render_qr(app->url()), device(234), device(234));
    want.setDevicePixelRatio(ratio);
    QCOMPARE(shown, want);
    QSet<QRgb> colours;
    for (int y = 0; y < shown.height(); ++y)
      for (int x = 0; x < shown.width(); ++x) colours.insert(shown.pixel(x, y));
    QCOMPARE(colours, (QSet<QRgb>{qRgb(0x0d, 0x1b, 0x3e), qRgb(0xff, 0xff, 0xff)}));
    QCOMPARE(tolvane::test::decode_qr(shown), app->url());

    auto* header_icon =
        tolvane::test::nav_bar_of(*app)->findChild<QLabel*>(QStringLiteral("nav_icon"));
    QVERIFY(header_icon);
    QCOMPARE(header_icon->pixmap().size(), QSize(device(40), device(40)));
    QCOMPARE(header_icon->pixmap().devicePixelRatio(), ratio);
    delete app.data();
  }
};

QTEST_MAIN(ScaledScreenTest)
#include "scaled_screen_test.moc"
