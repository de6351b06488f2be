// The window speaks through its catalogue. Under a pseudo-language that marks every text Qt's
// translation system hands out, every text a user sees is marked, or is one of the things no
// language changes (names, sizes, paths, the address, the product's own settings). In German and
// in Arabic, at the window's own size, no label or button cuts its text, and Arabic lays the
// window out right to left.
#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <memory>
#include <optional>
#include <string_view>

#include "app/app_language.h"
#include "desktop/cards/connect_card.h"
#include "desktop/cards/live_transfers_view.h"
#include "desktop/cards/log_card.h"
#include "desktop/cards/share_card.h"
#include "desktop/cards/share_text_dialog.h"
#include "desktop/cards/shares_dialog.h"
#include "desktop/cards/texts_dialog.h"
#include "desktop/cards/transfer_rates.h"
#include "desktop/platform/arrival_notifier.h"
#include "desktop/text_exchange.h"
#include "product/product.h"
#include "tests/desktop/support/harness.h"
#include "tests/desktop/support/modal.h"
#include "tests/desktop/support/window_test_base.h"
#include "tests/support/port_holder.h"

namespace tolvane::test {
namespace {

const QString OPEN = QStringLiteral("\u27E6");
const QString CLOSE = QStringLiteral("\u27E7");

// Hands out every text it is asked for, marked, as no real catalogue would.
class PseudoTranslator : public QTranslator {
 public:
  QString translate(const char*, const char* source, const char*, int) const override {
    return OPEN + QString::fromUtf8(source) + CLOSE;
  }
  bool isEmpty() const override { return false; }
};

// The texts of the widgets a user sees in window, each with its object name.
QStringList visible_texts(const QWidget* window) {
  QStringList texts;
  for (const QLabel* label : window->findChildren<QLabel*>())
    if (label->isVisibleTo(window) && !label->text().isEmpty()) texts << label->text();
  for (const QAbstractButton* button : window->findChildren<QAbstractButton*>())
    if (button->isVisibleTo(window) && !button->text().isEmpty()) texts << button->text();
  for (const QPlainTextEdit* box : window->findChildren<QPlainTextEdit*>())
    for (const QString& line : box->toPlainText().split(u'\n')) texts << message_of(line);
  return texts;
}

// What is left of text once the marked parts and the given words that no language changes are
// taken out; a text that went through the catalogue leaves no letter behind.
QString unmarked(QString text, const QStringList& kept_words) {
  static const QRegularExpression marked(QStringLiteral("\u27E6[^\u27E7]*\u27E7"));
  static const QRegularExpression size(QStringLiteral("\\d+(\\.\\d+)? (B|KB|MB|GB)"));
  text.remove(marked);
  for (const QString& word : kept_words) text.remove(word);
  text.remove(size);
  return text;
}

bool has_letters(const QString& text) {
  static const QRegularExpression letter(QStringLiteral("\\p{L}"));
  return text.contains(letter);
}

QString product_text(std::string_view utf8) { return QString::fromUtf8(utf8); }

// The widgets whose text does not fit the room they have.
QStringList cut_texts(const QWidget* window) {
  QStringList cut;
  for (const QLabel* label : window->findChildren<QLabel*>()) {
    if (!label->isVisibleTo(window) || label->text().isEmpty() || !label->pixmap().isNull())
      continue;
    const QRect room = label->contentsRect();
    const bool fits =
        label->wordWrap()
            ? label->heightForWidth(label->width()) <= label->height()
            : label->fontMetrics()
                      .boundingRect(room, static_cast<int>(label->alignment().toInt()),
                                    label->text())
                      .width() <= room.width();
    // Nor may a narrower column or card cut it off at the side. (At the window's own size
    // the left column runs past the bottom edge in every language, English too.)
    const QRect seen = label->visibleRegion().boundingRect();
    const bool shown_whole = seen.isEmpty() || seen.width() == label->width();
    if (!fits || !shown_whole)
      cut << label->objectName() + QStringLiteral(": ") + label->text() +
                 QStringLiteral(" (%1 x %2 px)").arg(room.width()).arg(room.height());
  }
  for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
    if (!button->isVisibleTo(window) || button->text().isEmpty()) continue;
    if (button->sizeHint().width() > button->width())
      cut << button->objectName() + QStringLiteral(": ") + button->text() +
                 QStringLiteral(" (%1 of %2 px)")
                     .arg(button->width())
                     .arg(button->sizeHint().width());
  }
  return cut;
}

}  // namespace

class LanguageTest : public WindowTestBase {
  Q_OBJECT

 private Q_SLOTS:
  void every_visible_text_goes_through_the_catalogue_data() {
    QTest::addColumn<QString>("state");
    QTest::newRow("serving, files shared, sent and fetched") << QStringLiteral("serving");
    QTest::newRow("port taken") << QStringLiteral("taken");
    QTest::newRow("private link") << QStringLiteral("private");
  }

  void every_visible_text_goes_through_the_catalogue() {
    QFETCH(QString, state);
    PseudoTranslator pseudo;
    QCoreApplication::installTranslator(&pseudo);
    std::optional<PortHolder> holder;
    if (state == u"taken") holder.emplace();
    harness_ = std::make_unique<Harness>(holder ? holder->port() : std::uint16_t{0}, "127.0.0.1",
                                         state == u"private");
    MainWindow* app = open();
    QTRY_VERIFY_WITH_TIMEOUT(log_lines(*app).size() >= 2, 5000);  // the ready mark

    // A file shared (its log line and the box), one refused, one sent by a phone and fetched.
    QTemporaryDir files;
    const QString shared = files.filePath(QStringLiteral("holiday photo.jpg"));
    QFile file(shared);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write("photo") == 5);
    file.close();
    const QString missing = files.filePath(QStringLiteral("gone.txt"));
    app->queue_outside_files({shared, missing});
    QStringList box_texts;
    answer_message_box([&](QMessageBox* box) {
      box_texts << box->windowTitle() << box->text();
      for (const QAbstractButton* button : box->buttons()) box_texts << button->text();
      box->accept();
    });
    app->findChild<QPushButton*>(QStringLiteral("share_button"))->click();
    const std::string received_path = (harness_->dir() / "notes.txt").string();
    harness_->events().put({TransferDirection::Upload, "notes.txt", 2048, received_path});
    harness_->events().put(
        {TransferDirection::Download, "holiday photo.jpg", 5, shared.toStdString()});
    QTRY_VERIFY_WITH_TIMEOUT(log_lines(*app).join(u'\n').contains(QStringLiteral("notes.txt")),
                             5000);
    QTRY_VERIFY_WITH_TIMEOUT(log_lines(*app).size() >= 6, 5000);

    // Later states, in the serving window: texts both ways with the "Texts" window, a folder's
    // left-out lines, the shares list, the transfers in flight (more than the rows), the "Share
    // Text" dialog with a text too long, and the connect card without a network.
    QStringList later_texts;
    const QString long_text(70000, u'7');  // no letters of its own
    if (state == u"serving") {
      harness_->events().texts().put("Meeting at 3");
      app->share_text(QStringLiteral("https://example.org/recipe"));
      harness_->events().put(
          {TransferDirection::LeftOut, "album/loop", 0, {}, "a link to a folder"});
      harness_->events().put({TransferDirection::LeftOut, "album.zip", 0, {}, "3 more left out"});
      QTRY_VERIFY_WITH_TIMEOUT(log_lines(*app).join(u'\n').contains(QStringLiteral("album.zip")),
                               5000);
      app->texts().show_list();
      QWidget* list = app->texts().list_window();
      later_texts << list->windowTitle() << visible_texts(list);
      list->hide();
      app->findChild<QPushButton*>(QStringLiteral("manage_shares_button"))->click();
      auto* shares = app->findChild<SharesDialog*>();
      QVERIFY(shares);
      later_texts << shares->windowTitle() << visible_texts(shares);
      auto* table = shares->findChild<QTableWidget*>();
      for (int column = 0; column < table->columnCount(); ++column)
        later_texts << table->horizontalHeaderItem(column)->text();
      shares->close();
      ShareTextDialog too_long(long_text, app);
      later_texts << too_long.windowTitle() << visible_texts(&too_long);
      std::vector<TransferRates::Rated> moving;
      for (int i = 0; i <= LiveTransfersView::MAX_ROWS; ++i)
        moving.push_back({{static_cast<std::uint64_t>(i + 1),
                           TransferDirection::Upload,
                           "notes.txt",
                           1000,
                           3000,
                           0,
                           {}},
                          500.0});
      app->findChild<LogCard*>()->live_view()->show_transfers(moving);
      app->findChild<ConnectCard*>()->show_no_network();
      later_texts << visible_texts(app);
      QVERIFY(!later_texts.filter(QStringLiteral("more left out")).isEmpty() ||
              !log_lines(*app).filter(QStringLiteral("more left out")).isEmpty());
    }

    const QStringList kept{
        QStringLiteral("Meeting at 3"),
        QStringLiteral("https://example.org/recipe"),
        QStringLiteral("album/loop"),
        QStringLiteral("album.zip"),
        QStringLiteral(" B/s"),  // a rate is a size per second, as the size texts write it
        QString::fromStdString(received_path),
        shared,
        missing,
        QStringLiteral("holiday photo.jpg"),
        QStringLiteral("notes.txt"),
        app->link_url(),
        app->link_url().section(QStringLiteral("://"), 1),
        app->link_url().section(u'/', 0, 2),  // a private link's URL shows on two lines
        u'/' + app->link_url().section(u'/', 3),
        QStringLiteral("Tolvane v") + product_text(product::VERSION),
        product_text(product::VERSION),
        product_text(product::DEVELOPER_NAME),
        product_text(product::POSTAL_ADDRESS),
        product_text(product::WEBSITE_TEXT),
        product_text(product::LICENCE_TEXT),
        QStringLiteral("Tolvane"),
    };
    QStringList texts = visible_texts(app) + box_texts + later_texts;
    texts << ArrivalNotifier::notice_text({{TransferDirection::Upload, "a.txt", 1, "/a.txt"}})
          << ArrivalNotifier::notice_text({{}, {}, {}});
    int checked = 0;
    for (const QString& text : texts) {
      const QString left = unmarked(text, kept + QStringList{QStringLiteral("a.txt")});
      if (has_letters(left)) QFAIL(qPrintable(QStringLiteral("not from the catalogue: ") + text));
      checked += text.contains(OPEN) ? 1 : 0;
    }
    QVERIFY2(checked >= 20, qPrintable(QString::number(checked)));
    QCoreApplication::removeTranslator(&pseudo);
  }

  void no_text_is_cut_data() {
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << QStringLiteral("en-US");
    QTest::newRow("German") << QStringLiteral("de-DE");
    QTest::newRow("Arabic") << QStringLiteral("ar");
    QTest::newRow("Russian") << QStringLiteral("ru-RU");
    QTest::newRow("French") << QStringLiteral("fr-FR");
    QTest::newRow("Spanish") << QStringLiteral("es-ES");
    QTest::newRow("Brazilian Portuguese") << QStringLiteral("pt-BR");
    QTest::newRow("Italian") << QStringLiteral("it-IT");
    QTest::newRow("Simplified Chinese") << QStringLiteral("zh-CN");
    QTest::newRow("Japanese") << QStringLiteral("ja-JP");
  }

  // At the window's own size, 920 x 720, with files queued.
  void no_text_is_cut() {
    QFETCH(QString, language);
    const AppLanguage chosen({language});
    chosen.install();
    QApplication::setLayoutDirection(chosen.direction());
    MainWindow* app = open();
    QCOMPARE(app->size(), QSize(920, 720));
    QTRY_VERIFY_WITH_TIMEOUT(log_lines(*app).size() >= 2, 5000);
    QTemporaryDir files;
    QStringList paths;
    for (const char* name : {"holiday_photo.jpg", "meeting notes.docx", "song.mp3"}) {
      paths << files.filePath(QString::fromLatin1(name));
      QFile file(paths.back());
      QVERIFY(file.open(QIODevice::WriteOnly));
    }
    app->findChild<ShareCard*>()->add_files(paths);
    // Once the layouts have settled: the status that the ready mark has just put into the bar
    // may take a few rounds of layout requests, bar after label, to get its room.
    QStringList cut;
    QTRY_VERIFY2_WITH_TIMEOUT((cut = cut_texts(app)).isEmpty(), qPrintable(cut.join(u'\n')), 2000);

    // Right to left: the title block, first in the bar, stands at the right edge.
    auto* title = app->findChild<QLabel*>(QStringLiteral("about_title"));
    QVERIFY(title);
    const bool on_right = title->mapTo(app, QPoint(0, 0)).x() > app->width() / 2;
    QCOMPARE(app->layoutDirection(), chosen.direction());
    QCOMPARE(on_right, chosen.direction() == Qt::RightToLeft);
    // The header's title keeps its 10 px from the edge it starts at, in either direction.
    auto* nav_title = app->findChild<QLabel*>(QStringLiteral("nav_title"));
    QVERIFY(nav_title);
    const int left = nav_title->mapTo(app, QPoint(0, 0)).x();
    const int from_start =
        chosen.direction() == Qt::RightToLeft ? app->width() - (left + nav_title->width()) : left;
    QCOMPARE(from_start, 10);
    // The share button's arrow points the way the text reads.
    const QString share = app->findChild<QPushButton*>(QStringLiteral("share_button"))->text();
    QCOMPARE(share.back(), chosen.direction() == Qt::RightToLeft ? u'\u2190' : u'\u2192');
    QApplication::setLayoutDirection(Qt::LeftToRight);
  }
};

}  // namespace tolvane::test

QTEST_MAIN(tolvane::test::LanguageTest)
#include "language_test.moc"
