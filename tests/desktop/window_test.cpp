// The window frame and theme: size limits, icons, navigation bar, columns, builders, colours.
#include <QApplication>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <memory>
#include <tuple>

#include "desktop/cards/log_box.h"
#include "desktop/cards/log_card.h"
#include "desktop/style/card_frame.h"
#include "desktop/style/nav_bar.h"
#include "desktop/style/palette.h"
#include "desktop/style/theme.h"
#include "tests/desktop/support/harness.h"
#include "tests/desktop/support/window_test_base.h"

using namespace tolvane;
using tolvane::test::Harness;
using tolvane::test::log_card_of;
using tolvane::test::nav_bar_of;

namespace {

QRgb rgb(const char* hex) { return QColor(hex).rgb(); }

// Whether any pixel of img has exactly colour.
bool has_colour(const QImage& img, QRgb colour) {
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if ((img.pixel(x, y) & 0xffffff) == (colour & 0xffffff)) return true;
  return false;
}

QPoint window_pos(const QWidget* w) { return w->mapTo(w->window(), QPoint(0, 0)); }

}  // namespace

class WindowTest : public tolvane::test::WindowTestBase {
  Q_OBJECT

 private:
  std::unique_ptr<QTemporaryDir> files_;  // fresh for every case

  std::filesystem::path file(const QString& name) {
    return std::filesystem::path(files_->filePath(name).toStdString());
  }
  std::filesystem::path write_png(const QString& name, QSize size, QColor colour) {
    QImage img(size, QImage::Format_ARGB32);
    img.fill(colour);
    const auto path = file(name);
    if (!img.save(QString::fromStdString(path.string()), "PNG")) qFatal("cannot write png");
    return path;
  }

 private Q_SLOTS:
  void init() {
    QApplication::setWindowIcon(QIcon());  // each case starts from the toolkit's default
    WindowTestBase::init();
    files_ = std::make_unique<QTemporaryDir>();
  }
  void cleanup() {
    WindowTestBase::cleanup();
    files_.reset();
  }

  void title_size_and_minimum() {
    MainWindow* app = open();
    QCOMPARE(app->windowTitle(), QStringLiteral("Tolvane"));
    QCOMPARE(app->size(), QSize(920, 720));
    QCOMPARE(app->minimumSize(), QSize(800, 620));
    app->resize(500, 300);
    QCOMPARE(app->size(), QSize(800, 620));
    app->resize(1400, 1000);
    QCOMPARE(app->size(), QSize(1400, 1000));
  }

  // The toolkit window gets the right icon; it is also every later window's default.
  void missing_icon_file_gives_a_solid_navy_square() {
    MainWindow* app = open(file("absent.png"));
    const QImage& icon = app->icon();
    QCOMPARE(icon.size(), QSize(64, 64));
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 64; ++x) QCOMPARE(icon.pixelColor(x, y), QColor(13, 27, 62, 255));
    QVERIFY(!app->windowIcon().isNull());
    QCOMPARE(app->windowIcon().pixmap(64, 64).toImage().pixelColor(30, 30),
             QColor(Palette::nav_bar));
    QWidget later;
    QCOMPARE(later.windowIcon().pixmap(64, 64).toImage().pixelColor(5, 5),
             QColor(Palette::nav_bar));
    QVERIFY(nav_bar_of(*app)->icon().isNull());
    QVERIFY(!app->findChild<QLabel*>(QStringLiteral("nav_icon")));
  }

  void undecodable_icon_file_keeps_the_default_icon_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("folder");
    QTest::newRow("not an image") << QByteArray("this is no PNG at all") << false;
    QTest::newRow("empty file") << QByteArray() << false;
    QTest::newRow("truncated PNG") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) << false;
    QTest::newRow("a folder in its place") << QByteArray() << true;
  }
  void undecodable_icon_file_keeps_the_default_icon() {
    QFETCH(QByteArray, content);
    QFETCH(bool, folder);
    const auto path = file(QStringLiteral("tolvane_icon.png"));
    if (folder) {
      QVERIFY(QDir().mkpath(QString::fromStdString(path.string())));
    } else {
      QFile f(QString::fromStdString(path.string()));
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write(content);
    }
    MainWindow* app = open(path);
    QVERIFY(app->windowIcon().isNull());
    QVERIFY(app->icon().isNull());
    QVERIFY(nav_bar_of(*app)->icon().isNull());
    QVERIFY(!app->findChild<QLabel*>(QStringLiteral("nav_icon")));
    // The rest of the window is there.
    QCOMPARE(tolvane::test::log_lines(*app).size(), 1);
    QCOMPARE(nav_bar_of(*app)->status()->text(), QStringLiteral(" Starting\u2026"));
  }

  // Without a header icon the title block starts 10 px from the left edge.
  void title_block_starts_ten_pixels_in_without_icon() {
    MainWindow* app = open();
    auto* title = app->findChild<QLabel*>(QStringLiteral("nav_title"));
    QVERIFY(title);
    QCOMPARE(window_pos(title).x(), 10);
  }

  // The title block keeps its own height, centred: a taller header icon leaves the two
  // lines as close together as they are without it.
  void title_lines_keep_their_spacing_beside_the_icon() {
    const auto line_gap = [](MainWindow* app) {
      auto* title = app->findChild<QLabel*>(QStringLiteral("nav_title"));
      auto* nav = app->findChild<QFrame*>(QStringLiteral("nav"));
      const QImage img = nav->grab().toImage();
      const int x0 = window_pos(title).x();
      const int x1 = x0 + title->parentWidget()->width() - 10;
      const auto ink_rows = [&](int y0, int y1) {
        QList<int> rows;
        for (int y = y0; y < y1; ++y)
          for (int x = x0; x < x1; ++x)
            if (img.pixel(x, y) != rgb(Palette::nav_bar)) {
              rows << y;
              break;
            }
        return rows;
      };
      const int split = window_pos(title).y() + title->height();
      const QList<int> upper = ink_rows(0, split);
      const QList<int> lower = ink_rows(split, img.height());
      // Distance between the lines' tops; ink-free rows above and below, and the bar height.
      return std::tuple{lower.first() - upper.first(),
                        upper.first() + (img.height() - 1 - lower.last()), img.height()};
    };
    MainWindow* plain = open();
    QVERIFY(QTest::qWaitForWindowExposed(plain));
    const auto [plain_gap, plain_margins, plain_h] = line_gap(plain);
    delete plain;
    MainWindow* with_icon = open(write_png(QStringLiteral("icon.png"), QSize(64, 64), Qt::red));
    QVERIFY(QTest::qWaitForWindowExposed(with_icon));
    const auto [icon_gap, icon_margins, icon_h] = line_gap(with_icon);
    QVERIFY(icon_h > plain_h);  // 40 px of icon and 18 of margin are taller than the block
    QCOMPARE(icon_gap, plain_gap);
    // What the taller bar adds goes above and below the block, not between its lines.
    QCOMPARE(icon_margins, plain_margins + (icon_h - plain_h));
  }

  void icon_of_any_size_is_scaled_to_64_and_40_data() {
    QTest::addColumn<QSize>("size");
    QTest::newRow("64 square") << QSize(64, 64);
    QTest::newRow("large square") << QSize(512, 512);
    QTest::newRow("wide") << QSize(300, 20);
    QTest::newRow("tall") << QSize(7, 500);
    QTest::newRow("one pixel") << QSize(1, 1);
  }
  void icon_of_any_size_is_scaled_to_64_and_40() {
    QFETCH(QSize, size);
    const QColor colour(200, 40, 90);
    MainWindow* app = open(write_png(QStringLiteral("icon.png"), size, colour));
    const QImage& icon = app->icon();
    const QImage& nav = nav_bar_of(*app)->icon();
    QCOMPARE(icon.size(), QSize(64, 64));
    QCOMPARE(nav.size(), QSize(40, 40));
    // Aspect is not kept: the colour reaches every corner, nothing is letterboxed.
    for (const QImage* img : {&icon, &nav})
      for (QPoint p : {QPoint(0, 0), QPoint(img->width() - 1, img->height() - 1)})
        QCOMPARE(img->pixelColor(p), colour);
    QCOMPARE(app->windowIcon().pixmap(64, 64).toImage().pixelColor(32, 32), colour);

    // The header icon sits 14 px in, 9 px below the top of the bar.
    auto* label = app->findChild<QLabel*>(QStringLiteral("nav_icon"));
    QVERIFY(label);
    QCOMPARE(label->pixmap().size(), QSize(40, 40));
    const QImage bar = app->grab().toImage();
    QCOMPARE(bar.pixelColor(14, 9), colour);
    QCOMPARE(bar.pixelColor(53, 48), colour);
    QCOMPARE(bar.pixel(13, 9), rgb(Palette::nav_bar));
    QCOMPARE(bar.pixel(14, 8), rgb(Palette::nav_bar));
    QCOMPARE(bar.pixel(54, 48), rgb(Palette::nav_bar));
  }

  // Nav bar, gold strip, column margins and the gap between the columns.
  void frame_layout_and_colours() {
    MainWindow* app = open();
    QVERIFY(QTest::qWaitForWindowExposed(app));
    auto* nav = app->findChild<QFrame*>(QStringLiteral("nav"));
    auto* strip = app->findChild<QFrame*>(QStringLiteral("gold_strip"));
    QWidget* left = app->findChild<QWidget*>(QStringLiteral("left_column"));
    QWidget* right = app->findChild<QWidget*>(QStringLiteral("right_column"));
    QVERIFY(nav && strip && left && right);
    const int nav_h = nav->height();
    QCOMPARE(nav->width(), app->width());
    QCOMPARE(window_pos(strip), QPoint(0, nav_h));
    QCOMPARE(strip->size(), QSize(app->width(), 3));

    const QImage img = app->grab().toImage();
    QCOMPARE(img.pixel(app->width() / 2, 2), rgb(Palette::nav_bar));
    QCOMPARE(img.pixel(5, nav_h + 1), rgb(Palette::gold));
    QCOMPARE(img.pixel(9, nav_h + 3 + 9), rgb(Palette::window));  // body margin
    QCOMPARE(img.pixel(app->width() - 3, app->height() - 3), rgb(Palette::window));

    const int body_top = nav_h + 3;
    QCOMPARE(window_pos(left), QPoint(18, body_top + 18));
    QCOMPARE(window_pos(right).y(), body_top + 18);
    QCOMPARE(window_pos(right).x() + right->width(), app->width() - 18);
    QCOMPARE(right->height(), app->height() - body_top - 36);
    QCOMPARE(window_pos(right).x() - (window_pos(left).x() + left->width()), 16);
    QVERIFY(left->width() + 16 >= 278);

    // Separator: 2 px of gold, 10 px after the title block, 8 px short of either edge.
    auto* sep = app->findChild<QFrame*>(QStringLiteral("nav_separator"));
    QVERIFY(sep);
    QCOMPARE(sep->width(), 2);
    QCOMPARE(sep->height(), nav_h - 16);
    QCOMPARE(img.pixel(window_pos(sep) + QPoint(1, sep->height() / 2)), rgb(Palette::gold));
  }

  void extra_width_goes_to_the_right_column() {
    MainWindow* app = open();
    QVERIFY(QTest::qWaitForWindowExposed(app));
    QWidget* left = app->findChild<QWidget*>(QStringLiteral("left_column"));
    QWidget* right = app->findChild<QWidget*>(QStringLiteral("right_column"));
    const int left_w = left->width();
    const int right_w = right->width();
    app->resize(1200, 720);
    QTRY_COMPARE(app->width(), 1200);
    QTRY_COMPARE(right->width(), right_w + 280);
    QCOMPARE(left->width(), left_w);
    app->resize(800, 720);
    QTRY_COMPARE(right->width(), right_w - 120);
    QCOMPARE(left->width(), left_w);
  }

  // Right column: the share card at the top, 14 px, the log card to the bottom. Left column:
  // the connect card, 10 px, the about card, each at the height it asks for; in a short window
  // the about card is cut at the bottom instead of squeezed.
  void cards_in_their_columns() {
    MainWindow* app = open();
    QVERIFY(QTest::qWaitForWindowExposed(app));
    auto* right = app->findChild<QWidget*>(QStringLiteral("right_column"));
    auto* share = app->findChild<QFrame*>(QStringLiteral("share_card"));
    auto* log = app->findChild<QFrame*>(QStringLiteral("log_card"));
    auto* connect = app->findChild<QFrame*>(QStringLiteral("connect_card"));
    auto* about = app->findChild<QFrame*>(QStringLiteral("about_card"));
    QVERIFY(share && log && connect && about);
    QCOMPARE(window_pos(share).y(), window_pos(right).y());
    QCOMPARE(share->width(), right->width());
    QCOMPARE(window_pos(log).y(), window_pos(share).y() + share->height() + 14);
    QCOMPARE(window_pos(log).y() + log->height(), window_pos(right).y() + right->height());
    QCOMPARE(window_pos(connect).y(), window_pos(right).y());
    QCOMPARE(window_pos(about).y(), window_pos(connect).y() + connect->height() + 10);

    app->resize(920, 1100);
    QTRY_COMPARE(app->height(), 1100);
    QTRY_VERIFY(about->height() == about->sizeHint().height());
    const int connect_h = connect->height();
    const int about_h = about->height();
    const int share_h = share->height();
    const int log_h = log->height();
    app->resize(800, 620);
    QTRY_COMPARE(app->height(), 620);
    QCOMPARE(connect->height(), connect_h);
    QCOMPARE(about->height(), about_h);
    QCOMPARE(share->height(), share_h);
    QCOMPARE(log->height(), log_h - 480);  // the log card takes what the window loses
    const int column_bottom = app->height() - 18;
    QVERIFY(window_pos(about).y() + about->height() > column_bottom);
    const QImage img = app->grab().toImage();
    QCOMPARE(img.pixel(window_pos(about).x() + 5, column_bottom + 2), rgb(Palette::window));
  }

  void status_indicator_starts_amber() {
    MainWindow* app = open();
    QLabel* dot = nav_bar_of(*app)->dot();
    QLabel* status = nav_bar_of(*app)->status();
    QCOMPARE(dot->text(), QStringLiteral("\u25CF"));
    QCOMPARE(status->text(), QStringLiteral(" Starting\u2026"));
    QVERIFY(has_colour(dot->grab().toImage(), rgb(STARTING_DOT)));
    QVERIFY(has_colour(status->grab().toImage(), rgb(Palette::nav_subtitle)));
    // The indicator keeps 16 px to the right edge of the bar.
    QCOMPARE(window_pos(status).x() + status->width(), app->width() - 16);
  }

  // A card: 1 px border, header in card_header with the accent strip, a rule, content below.
  void card_builder_draws_border_header_and_rule() {
    MainWindow* app = open();
    QVERIFY(QTest::qWaitForWindowExposed(app));
    auto* card = app->findChild<QFrame*>(QStringLiteral("log_card"));
    QVERIFY(card);
    const QImage img = card->grab().toImage();
    const int w = img.width();
    QCOMPARE(img.pixel(0, 0), rgb(Palette::border));
    QCOMPARE(img.pixel(w - 1, img.height() / 2), rgb(Palette::border));
    QCOMPARE(img.pixel(w / 2, img.height() - 1), rgb(Palette::border));
    QCOMPARE(img.pixel(1, 5), rgb(Palette::blue));  // accent strip, 4 wide
    QCOMPARE(img.pixel(4, 5), rgb(Palette::blue));
    QCOMPARE(img.pixel(5, 3), rgb(Palette::card_header));  // header
    int rule_y = 1;
    while (rule_y < img.height() && img.pixel(w - 10, rule_y) == rgb(Palette::card_header))
      ++rule_y;
    QCOMPARE(img.pixel(w - 10, rule_y), rgb(Palette::border));
    QCOMPARE(img.pixel(w - 10, rule_y + 1), rgb(Palette::card));
    QCOMPARE(img.pixel(4, rule_y + 1), rgb(Palette::card));  // the strip spans the header only
    QVERIFY(rule_y > 20);  // the header is as high as its 12 pt icon plus 16 px of margin

    // A new card with another accent.
    auto* gold_card = new CardFrame(QStringLiteral("\U0001F4E4"),
                                    QStringLiteral("Send File to Mobile"), Palette::gold, app);
    gold_card->resize(300, 120);
    const QImage gold_img = gold_card->grab().toImage();
    QCOMPARE(gold_img.pixel(2, 5), rgb(Palette::gold));
    QVERIFY(has_colour(gold_img, rgb(Palette::text)));  // the title
  }

  void button_builder_variants_data() {
    QTest::addColumn<bool>("accent");
    QTest::addColumn<QString>("bg");
    QTest::addColumn<QString>("fg");
    QTest::newRow("normal") << false << QString(Palette::inset) << QString(Palette::text);
    QTest::newRow("accent") << true << QString(Palette::blue) << QString(WHITE);
  }
  void button_builder_variants() {
    QFETCH(bool, accent);
    QFETCH(QString, bg);
    QFETCH(QString, fg);
    MainWindow* app = open();
    int clicks = 0;
    QPushButton* button = make_button(
        app, QStringLiteral("Clear All"), [&clicks] { ++clicks; }, accent);
    button->adjustSize();
    button->show();
    QVERIFY(button->isEnabled());
    QCOMPARE(button->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(button->font().bold(), accent);
    QCOMPARE(button->font().pointSize(), 9);
    const QImage idle = button->grab().toImage();
    QCOMPARE(idle.pixel(1, 1), QColor(bg).rgb());  // flat: no border or bevel
    QVERIFY(has_colour(idle, QColor(fg).rgb()));
    // Inner padding 14 / 7 around the text.
    const QFontMetrics fm(button->font());
    QVERIFY(button->width() >= fm.horizontalAdvance(button->text()) + 28);
    QVERIFY(button->height() >= fm.height() + 14);

    button->setDown(true);
    const QImage pressed = button->grab().toImage();
    QCOMPARE(pressed.pixel(1, 1), rgb(Palette::pressed));
    QVERIFY(has_colour(pressed, rgb(WHITE)));
    button->setDown(false);

    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(clicks, 1);

    // Disabled: same background, text in the toolkit's disabled colour instead of fg.
    button->setEnabled(false);
    const QImage disabled = button->grab().toImage();
    QCOMPARE(disabled.pixel(1, 1), QColor(bg).rgb());
    QVERIFY(!has_colour(disabled, QColor(fg).rgb()));
    QVERIFY(has_colour(disabled,
                       button->palette().color(QPalette::Disabled, QPalette::ButtonText).rgb()));
  }

  // Every scrollbar is flat: trough inset, thumb and arrow boxes border, arrows secondary_text.
  void scrollbars_take_the_theme() {
    MainWindow* app = open();
    QVERIFY(QTest::qWaitForWindowExposed(app));
    for (int i = 0; i < 300; ++i) log_card_of(*app)->log(QStringLiteral("line"));
    QScrollBar* bar = log_card_of(*app)->log_box()->verticalScrollBar();
    bar->setValue(bar->maximum());
    const QImage img = bar->grab().toImage();
    const int mid_x = img.width() / 2;
    QVERIFY(has_colour(img, rgb(Palette::inset)));
    QVERIFY(has_colour(img, rgb(Palette::secondary_text)));
    QCOMPARE(img.pixel(0, img.height() / 2), rgb(Palette::border));       // border
    QCOMPARE(img.pixel(mid_x, img.height() / 3), rgb(Palette::inset));    // trough above the thumb
    QCOMPARE(img.pixel(mid_x, img.height() - 22), rgb(Palette::border));  // thumb at the end
    QCOMPARE(img.pixel(2, 2), rgb(Palette::border));                      // arrow box
  }
};

QTEST_MAIN(WindowTest)
#include "window_test.moc"
