// The about card: its blocks, the rows, the website link and the product texts.
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTextLayout>
#include <QUrl>
#include <memory>
#include <string_view>

#include "desktop/cards/about_card.h"
#include "desktop/cards/link_label.h"
#include "desktop/style/metrics.h"
#include "desktop/style/palette.h"
#include "product/product.h"
#include "tests/desktop/support/url_recorder.h"

using namespace tolvane;

namespace {

QString qstr(std::string_view s) {
  return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

QList<QFrame*> rows_of(const AboutCard& card) {
  return card.findChildren<QFrame*>(QStringLiteral("about_row"));
}

// The texts of a row's label and value, left to right.
QStringList texts_of(QFrame* row) {
  QStringList out;
  for (QLabel* label : row->findChildren<QLabel*>()) out << label->text();
  return out;
}

// How many lines label's text takes at the label's width.
int line_count(const QLabel* label) {
  int lines = 0;
  for (const QString& paragraph : label->text().split(QLatin1Char('\n'))) {
    QTextLayout layout(paragraph, label->font());
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
      line.setLineWidth(label->width());
      ++lines;
    }
    layout.endLayout();
  }
  return lines;
}

}  // namespace

class AboutCardTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<test::UrlRecorder> browser_;

 private Q_SLOTS:
  void init() {
    browser_ = std::make_unique<test::UrlRecorder>(
        QStringList{QStringLiteral("https"), QStringLiteral("http")});
  }
  void cleanup() { browser_.reset(); }

  // Gold frame and top band, dark header down to the end of the title, light below.
  void frame_band_and_header() {
    AboutCard card;
    card.show();
    QVERIFY(QTest::qWaitForWindowExposed(&card));
    const QImage img = card.grab().toImage();
    const int w = img.width();
    const QRgb gold = QColor(Palette::gold).rgb();
    QCOMPARE(img.pixel(0, img.height() / 2), gold);
    QCOMPARE(img.pixel(w - 1, img.height() / 2), gold);
    QCOMPARE(img.pixel(w / 2, img.height() - 1), gold);
    for (int y = 1; y <= 3; ++y) QCOMPARE(img.pixel(w / 2, y), gold);  // border + 3 px band
    QCOMPARE(img.pixel(w / 2, 5), QColor(Palette::nav_bar).rgb());
    auto* title = card.findChild<QLabel*>(QStringLiteral("about_title"));
    QCOMPARE(title->text(), QStringLiteral("About Tolvane"));
    QVERIFY(title->font().bold());
    QCOMPARE(title->font().pointSize(), 11);
    auto* header = card.findChild<QFrame*>(QStringLiteral("about_header"));
    const int below_header = header->mapTo(&card, QPoint(0, header->height())).y();
    QCOMPARE(img.pixel(w / 2, below_header - 1), QColor(Palette::nav_bar).rgb());
    QCOMPARE(img.pixel(w / 2, below_header), QColor(Palette::card).rgb());
  }

  // Rows card_header, card, card_header, card; the gold strip only on the first, the same indent
  // on all.
  void rows_alternate_and_only_the_first_has_the_strip() {
    AboutCard card;
    card.show();
    QVERIFY(QTest::qWaitForWindowExposed(&card));
    const QList<QFrame*> rows = rows_of(card);
    QCOMPARE(rows.size(), 4);
    const char* backgrounds[] = {Palette::card_header, Palette::card, Palette::card_header,
                                 Palette::card};
    QList<int> label_x;
    for (int i = 0; i < 4; ++i) {
      const QImage img = rows[i]->grab().toImage();
      const QRgb bg = QColor(backgrounds[i]).rgb();
      QCOMPARE(img.pixel(img.width() - 2, 1), bg);
      for (int x = 0; x < 3; ++x)
        QCOMPARE(img.pixel(x, img.height() / 2), i == 0 ? QColor(Palette::gold).rgb() : bg);
      QCOMPARE(img.pixel(3, img.height() / 2), bg);
      label_x << rows[i]->findChildren<QLabel*>().first()->mapTo(&card, QPoint(0, 0)).x();
    }
    QCOMPARE(QSet<int>(label_x.begin(), label_x.end()).size(), 1);
    // The 10-character label width of its font.
    QLabel* label = rows[0]->findChildren<QLabel*>().first();
    QCOMPARE(label->width(), QFontMetrics(label->font()).horizontalAdvance(QLatin1Char('0')) * 10);
    QVERIFY(label->font().bold());
    QCOMPARE(label->font().pointSize(), 7);
  }

  // The texts are the product settings; the version reads "1.0.0  (" and the product's year,
  // the year of the licence's notice too.
  void texts_come_from_the_product_settings() {
    AboutCard card;
    const QList<QFrame*> rows = rows_of(card);
    QCOMPARE(texts_of(rows[0]), (QStringList{"Developer", qstr(product::DEVELOPER_NAME)}));
    QCOMPARE(texts_of(rows[1]), (QStringList{"Address", qstr(product::POSTAL_ADDRESS)}));
    QCOMPARE(texts_of(rows[2]), (QStringList{"Website", qstr(product::WEBSITE_TEXT)}));
    QCOMPARE(texts_of(rows[3]),
             (QStringList{"Version", QStringLiteral("1.0.0  (%1)").arg(qstr(product::YEAR))}));
    QVERIFY(qstr(product::LICENCE_TEXT).contains(QStringLiteral("\u00A9 ") + qstr(product::YEAR)));
    auto* licence = card.findChild<QLabel*>(QStringLiteral("about_licence_text"));
    QCOMPARE(licence->text(), qstr(product::LICENCE_TEXT));
    QCOMPARE(licence->textFormat(), Qt::PlainText);
    // The description names no operating system.
    const QString description =
        card.findChild<QLabel*>(QStringLiteral("about_description"))->text();
    QCOMPARE(description, qstr(product::DESCRIPTION));
    QVERIFY(description.contains(QStringLiteral("your computer")));
    QVERIFY(!description.contains(QStringLiteral("Windows")));
  }

  // Description and licence wrap at 248 px; the licence's blank lines stay.
  void description_and_licence_wrap_at_248() {
    AboutCard card;
    card.show();
    QVERIFY(QTest::qWaitForWindowExposed(&card));
    for (const char* name : {"about_description", "about_licence_text"}) {
      auto* label = card.findChild<QLabel*>(QLatin1String(name));
      QCOMPARE(label->width(), Metrics::about_text_width);
      QVERIFY(label->wordWrap());
      const int lines = line_count(label);
      QVERIFY(lines > 1);
      // Every line shows: the label is as tall as its lines.
      QVERIFY(label->height() >= lines * QFontMetrics(label->font()).lineSpacing());
    }
    auto* licence = card.findChild<QLabel*>(QStringLiteral("about_licence_text"));
    QCOMPARE(licence->text().split(QStringLiteral("\n\n")).size(), 3);
    QCOMPARE(licence->mapTo(&card, QPoint(0, 0)).x(), 1 + 12);
  }

  // Only the Website value reacts: underlined, regular weight, pointing hand, no change of
  // colour under the mouse; a left press opens the website URL.
  void website_link() {
    AboutCard card;
    card.show();
    QVERIFY(QTest::qWaitForWindowExposed(&card));
    const QList<LinkLabel*> links = card.findChildren<LinkLabel*>();
    QCOMPARE(links.size(), 1);
    LinkLabel* link = links.first();
    QCOMPARE(link->text(), qstr(product::WEBSITE_TEXT));
    QCOMPARE(link->url(), QUrl(qstr(product::WEBSITE_URL)));
    QVERIFY(link->font().underline());
    QVERIFY(!link->font().bold());
    QCOMPARE(link->font().pointSize(), 8);
    QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(link->palette().color(QPalette::WindowText), QColor(Palette::blue));
    for (QLabel* label : card.findChildren<QLabel*>())
      if (label != link) QCOMPARE(label->cursor().shape(), Qt::ArrowCursor);

    const QImage before = link->grab().toImage();
    QTest::mouseMove(link);
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), link->mapToGlobal(QPointF(2, 2)));
    QApplication::sendEvent(link, &enter);
    QCOMPARE(link->grab().toImage(), before);

    QTest::mousePress(link, Qt::RightButton);
    QVERIFY(browser_->opened().isEmpty());
    QTest::mousePress(link, Qt::LeftButton);
    QCOMPARE(browser_->opened(), QList<QUrl>{QUrl(qstr(product::WEBSITE_URL))});
    // The other rows' values open nothing.
    for (QLabel* value : card.findChildren<QLabel*>(QStringLiteral("about_value")))
      if (value != link) QTest::mousePress(value, Qt::LeftButton);
    QCOMPARE(browser_->opened().size(), 1);
  }
};

QTEST_MAIN(AboutCardTest)
#include "about_card_test.moc"
