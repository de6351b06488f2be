// The connect card: the QR image, the URL box, the folder button and the version line.
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <map>
#include <memory>

#include "desktop/cards/connect_card.h"
#include "desktop/imaging/qr_image.h"
#include "desktop/style/palette.h"
#include "tests/desktop/support/harness.h"
#include "tests/desktop/support/qr_decode.h"
#include "tests/desktop/support/url_recorder.h"

using namespace tolvane;

namespace {

const QRgb DARK = QColor(0x0d, 0x1b, 0x3e).rgb();
const QRgb LIGHT = QColor(0xff, 0xff, 0xff).rgb();

QSet<QRgb> colours_of(const QImage& img) {
  QSet<QRgb> out;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) out.insert(img.pixel(x, y));
  return out;
}

// Widths of the runs between module edges along x (rows when transposed): an edge is where
// any line of the image changes colour. The quiet zone never changes, so its two modules at
// each end come as one run.
QList<int> runs_between_edges(const QImage& img, bool along_x) {
  const int n = along_x ? img.width() : img.height();
  const int lines = along_x ? img.height() : img.width();
  QList<int> edges{0};
  for (int i = 1; i < n; ++i)
    for (int l = 0; l < lines; ++l) {
      const QRgb a = along_x ? img.pixel(i - 1, l) : img.pixel(l, i - 1);
      const QRgb b = along_x ? img.pixel(i, l) : img.pixel(l, i);
      if (a != b) {
        edges << i;
        break;
      }
    }
  edges << n;
  QList<int> runs;
  for (qsizetype i = 1; i < edges.size(); ++i) runs << edges[i] - edges[i - 1];
  return runs;
}

}  // namespace

class ConnectCardTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<test::UrlRecorder> file_manager_;

 private Q_SLOTS:
  void init() {
    file_manager_ = std::make_unique<test::UrlRecorder>(QStringList{QStringLiteral("file")});
  }
  void cleanup() { file_manager_.reset(); }

  // Every server URL: 234 x 234, exactly two colours, modules of the widths that the
  // nearest-neighbour rule gives, and it decodes to the URL.
  void qr_image_sizes_colours_and_modules_data() {
    QTest::addColumn<QString>("url");
    QTest::addColumn<int>("modules");  // across, quiet zone included
    QTest::addColumn<int>("narrow");   // module width on screen
    QTest::addColumn<int>("narrow_count");
    QTest::addColumn<int>("wide_count");
    QTest::newRow("version 2") << QStringLiteral("http://192.168.1.20:5050") << 29 << 8 << 27 << 2;
    QTest::newRow("shortest, version 2")
        << QStringLiteral("http://1.2.3.4:5050") << 29 << 8 << 27 << 2;
    QTest::newRow("loopback fallback")
        << QStringLiteral("http://127.0.0.1:5050") << 29 << 8 << 27 << 2;
    QTest::newRow("27 characters, version 3")
        << QStringLiteral("http://192.168.100.200:5050") << 33 << 7 << 30 << 3;
  }
  void qr_image_sizes_colours_and_modules() {
    QFETCH(QString, url);
    QFETCH(int, modules);
    QFETCH(int, narrow);
    QFETCH(int, narrow_count);
    QFETCH(int, wide_count);
    QCOMPARE(render_qr(url).size(), QSize(7 * modules, 7 * modules));

    ConnectCard card(url, {});
    card.show();
    QVERIFY(QTest::qWaitForWindowExposed(&card));
    QCOMPARE(card.url_label()->text(), url);
    const QImage shown = card.qr_label()->grab().toImage();
    QCOMPARE(shown.size(), QSize(QR_SIDE, QR_SIDE));
    QCOMPARE(colours_of(shown), (QSet<QRgb>{DARK, LIGHT}));
    QCOMPARE(tolvane::test::decode_qr(shown), card.url_label()->text());

    for (bool along_x : {true, false}) {
      const QList<int> runs = runs_between_edges(shown, along_x);
      // Quiet zones (two modules each) at both ends, one module per run in between.
      QCOMPARE(runs.size(), modules - 2);
      std::map<int, int> widths;  // module width -> count
      for (qsizetype i = 1; i + 1 < runs.size(); ++i) ++widths[runs[i]];
      for (qsizetype i : {qsizetype{0}, runs.size() - 1}) {
        // Each quiet module is narrow or wide; their sum tells which.
        const int wide = runs[i] - 2 * narrow;
        QVERIFY2(wide >= 0 && wide <= 2, qPrintable(QString::number(runs[i])));
        widths[narrow + 1] += wide;
        widths[narrow] += 2 - wide;
      }
      QCOMPARE(widths.size(), std::size_t{2});
      QCOMPARE(widths[narrow], narrow_count);
      QCOMPARE(widths[narrow + 1], wide_count);
    }
  }

  // The rule itself: target column c shows source column floor((c + 0.5) * N / 234).
  void nearest_neighbour_takes_the_pixel_under_each_centre() {
    QImage ramp(203, 3, QImage::Format_RGB32);
    for (int x = 0; x < 203; ++x)
      for (int y = 0; y < 3; ++y) ramp.setPixel(x, y, qRgb(x, y * 100, 0));
    const QImage out = scale_nearest(ramp, 234, 5);
    for (int c = 0; c < 234; ++c) {
      const int want = static_cast<int>((c + 0.5) * 203 / 234);
      QCOMPARE(qRed(out.pixel(c, 0)), want);
    }
    const int rows[] = {0, 0, 100, 200, 200};  // floor((r + 0.5) * 3 / 5)
    for (int r = 0; r < 5; ++r) QCOMPARE(qGreen(out.pixel(0, r)), rows[r]);
  }

  // In the window: the card shows the window's URL, and its QR code is that URL.
  void window_card_shows_the_server_url() {
    tolvane::test::Harness harness;
    QPointer<MainWindow> app = harness.open();
    QVERIFY(QTest::qWaitForWindowExposed(app));
    auto* card = app->findChild<ConnectCard*>();
    QVERIFY(card);
    QCOMPARE(card->url_label()->text(), app->url());
    QCOMPARE(app->link_url(), app->url());
    QCOMPARE(tolvane::test::decode_qr(card->qr_label()->grab().toImage()), app->url());
    // Below the connect card, 10 px of the column's background, then the about card.
    auto* about = app->findChild<QFrame*>(QStringLiteral("about_card"));
    QCOMPARE(about->mapTo(app, QPoint(0, 0)).y(),
             card->mapTo(app, QPoint(0, card->height())).y() + 10);
    delete app.data();
  }

  // The address is a Tab stop of its own, which Tab shows by selecting it all, and the
  // keyboard copies it; after a click elsewhere and Ctrl+A it copies the same.
  void url_box_is_reached_by_tab_and_copied() {
    tolvane::test::Harness harness;
    QPointer<MainWindow> app = harness.open();
    QVERIFY(QTest::qWaitForWindowExposed(app));
    app->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(app));
    QLabel* url = app->findChild<ConnectCard*>()->url_label();
    // Tab away from wherever the window put the focus, then Shift+Tab back onto the box.
    const auto press = [](Qt::KeyboardModifiers modifiers) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, modifiers);
    };
    if (QApplication::focusWidget() == nullptr) app->setFocus(Qt::ActiveWindowFocusReason);
    if (QApplication::focusWidget() == url) press(Qt::NoModifier);
    for (int i = 0; i < 40 && QApplication::focusWidget() != url; ++i) press(Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), url);
    QTRY_COMPARE(url->selectedText(), app->url());
    QApplication::clipboard()->clear();
    QTest::keyClick(url, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), app->url());
    url->setSelection(0, 0);
    QApplication::clipboard()->clear();
    QTest::keyClick(url, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(url, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), app->url());
    delete app.data();
  }

  // A private link: the box shows the URL with its key (the key path on a line of its own, so
  // the column keeps its width), the QR code holds the same URL in upper case (which keeps the
  // symbol at 29 modules), the hint says so, and the transfer log names only the plain URL.
  void private_link_card_carries_the_key_and_the_log_does_not() {
    tolvane::test::Harness harness(0, "127.0.0.1", /*private_link=*/true);
    QPointer<MainWindow> app = harness.open();
    QVERIFY(QTest::qWaitForWindowExposed(app));
    const QString key = QString::fromStdString(harness.server().link_path()).mid(3);
    QCOMPARE(key.size(), 26);
    QCOMPARE(app->link_url(), app->url() + QStringLiteral("/k/") + key);
    auto* card = app->findChild<ConnectCard*>();
    QCOMPARE(card->url_label()->text(), app->url() + QStringLiteral("\n/k/") + key);
    QCOMPARE(tolvane::test::decode_qr(card->qr_label()->grab().toImage()),
             app->link_url().toUpper());
    QCOMPARE(render_qr(app->link_url().toUpper()).width(), 7 * (29 + 4));
    QCOMPARE(card->hint_label()->text(),
             QStringLiteral("\U0001F512 Private link \u2014 only phones that scan this code"));
    QTRY_VERIFY_WITH_TIMEOUT(tolvane::test::log_lines(*app).size() >= 2, 8000);
    const QString log = tolvane::test::log_lines(*app).join(QLatin1Char('\n'));
    QVERIFY(log.contains(QStringLiteral("Server live \u2014 ") + app->url()));
    QVERIFY(!log.contains(key, Qt::CaseInsensitive));

    tolvane::test::Harness open_harness;
    QPointer<MainWindow> open_app = open_harness.open();
    QVERIFY(QTest::qWaitForWindowExposed(open_app));
    QCOMPARE(card->width(), open_app->findChild<ConnectCard*>()->width());
    delete open_app.data();
    delete app.data();
  }

  void texts_fonts_and_colours() {
    ConnectCard card(QStringLiteral("http://10.0.0.7:5050"), {});
    card.show();
    QVERIFY(QTest::qWaitForWindowExposed(&card));
    QLabel* url = card.url_label();
    QVERIFY(url->font().bold());
    QCOMPARE(url->font().pointSize(), 9);
    QVERIFY(QFontInfo(url->font()).fixedPitch());
    QCOMPARE(url->palette().color(QPalette::WindowText), QColor(Palette::blue));
    auto* box = card.findChild<QFrame*>(QStringLiteral("url_box"));
    const QImage box_img = box->grab().toImage();
    QCOMPARE(box_img.pixel(0, 0), QColor(Palette::highlight_border).rgb());
    QCOMPARE(box_img.pixel(3, 3), QColor(Palette::highlight).rgb());
    QCOMPARE(box->mapTo(&card, QPoint(0, 0)).x(), 1 + 14);
    QCOMPARE(card.findChild<QLabel*>(QStringLiteral("hint_label"))->text(),
             QStringLiteral("Both devices must be on the same Wi-Fi network"));
    auto* version = card.findChild<QLabel*>(QStringLiteral("version_label"));
    QCOMPARE(version->text(), QStringLiteral("Tolvane v1.0.0 \u00B7 Local Network Transfer"));
    QCOMPARE(version->font().pointSize(), 7);
    QCOMPARE(version->palette().color(QPalette::WindowText), QColor(Palette::muted_text));
    // Centred, with 12 px below it to the card's border.
    const int version_mid = version->mapTo(&card, QPoint(version->width() / 2, 0)).x();
    QVERIFY(qAbs(version_mid - card.width() / 2) <= 1);
    QCOMPARE(version->mapTo(&card, QPoint(0, version->height())).y() + 12, card.height() - 1);
    QPushButton* folder = card.folder_button();
    QCOMPARE(folder->text(), QStringLiteral("\U0001F4C2  Open Received Folder"));
    QCOMPARE(folder->cursor().shape(), Qt::PointingHandCursor);
    const QImage folder_img = folder->grab().toImage();
    QCOMPARE(folder_img.pixel(1, 1), QColor(Palette::folder_button).rgb());
    QCOMPARE(folder->width(), card.width() - 2 - 28);
  }

  // The folder button shows the received folder; once the folder has gone, a click shows
  // nothing, makes no folder and leaves the card working.
  void folder_button_opens_the_folder_and_never_recreates_it() {
    QTemporaryDir parent;
    const QString folder = parent.filePath(QStringLiteral("Tolvane_Received"));
    QVERIFY(QDir().mkpath(folder));
    ConnectCard card(QStringLiteral("http://10.0.0.7:5050"),
                     std::filesystem::path(folder.toStdString()));
    card.show();
    QTest::mouseClick(card.folder_button(), Qt::LeftButton);
    QCOMPARE(file_manager_->opened(), QList<QUrl>{QUrl::fromLocalFile(folder)});

    QVERIFY(QDir(folder).removeRecursively());
    const auto windows_before = QApplication::topLevelWidgets().size();
    QTest::mouseClick(card.folder_button(), Qt::LeftButton);
    QCOMPARE(file_manager_->opened().size(), 2);
    QVERIFY(!QFileInfo::exists(folder));
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(QApplication::topLevelWidgets().size(), windows_before);
    QVERIFY(card.isVisible());
  }
};

QTEST_MAIN(ConnectCardTest)
#include "connect_card_test.moc"
