// Texts both ways through the real window and the real server: what a phone posts reaches the
// clipboard, the log and the "Texts" window; what the desktop shares reaches GET /desktop-texts,
// and the window can stop sharing it.
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <nlohmann/json.hpp>

#include "core/constants.h"
#include "desktop/cards/share_text_dialog.h"
#include "desktop/cards/texts_dialog.h"
#include "desktop/text_exchange.h"
#include "desktop/text_preview.h"
#include "desktop/web_link.h"
#include "tests/desktop/support/harness.h"
#include "tests/desktop/support/url_recorder.h"
#include "tests/desktop/support/window_test_base.h"
#include "tests/support/http_client.h"

using namespace tolvane;
using tolvane::test::log_lines;
using tolvane::test::message_of;

namespace {

// Cases act as the phone through HTTP requests to the harness's server and as the user through
// clicks on the window's widgets; the helpers turn widgets, log and JSON replies into string
// lists, so one comparison checks content, order and count together. Cases that use the window
// call open() first, since app_ is null until then. What a phone posts is waited for, up to
// WAIT_MS, because the window picks it up later from its event loop; most effects of a click are
// checked at once. The two table-driven cases call text_preview and web_link directly.
constexpr int WAIT_MS = 5000;

// Drops each line's time stamp, so comparisons do not depend on the clock.
QStringList messages(const MainWindow& app) {
  QStringList out;
  for (const QString& line : log_lines(app)) out << message_of(line);
  return out;
}

// The previews shown in one list of the "Texts" window, top to bottom, with their buttons.
QStringList rows_of(const TextsDialog* dialog, const char* list) {
  QStringList out;
  auto* area = dialog->findChild<QScrollArea*>(QString::fromLatin1(list));
  // A missing list gives one odd entry instead of an empty result, so it cannot pass for a list
  // without rows.
  if (!area) return {QStringLiteral("no list")};
  // children() follows the object tree, not positions on screen, so the dialog must keep its rows'
  // child order equal to their visible order.
  for (QObject* child : area->widget()->children()) {
    auto* row = qobject_cast<QWidget*>(child);
    // The container's layout is a child too; the cast turns it into null and the name check drops
    // other widgets.
    if (!row || row->objectName() != QLatin1String("text_row")) continue;
    QString shown = row->findChild<QLabel*>(QStringLiteral("text_preview"))->text();
    for (QPushButton* button : row->findChildren<QPushButton*>())
      shown += " [" + button->text() + "]";
    out << shown;
  }
  return out;
}

// Rows count from 0 with the same filter as rows_of, so an index there is valid here. The label is
// matched against the button's objectName, not its text, so a Copy button is found even while it
// reads "Copied". Null when the row or the button does not exist.
QPushButton* button_in_row(const TextsDialog* dialog, const char* list, int row,
                           const QString& label) {
  auto* area = dialog->findChild<QScrollArea*>(QString::fromLatin1(list));
  int seen = 0;
  for (QObject* child : area->widget()->children()) {
    auto* widget = qobject_cast<QWidget*>(child);
    if (!widget || widget->objectName() != QLatin1String("text_row")) continue;
    if (seen++ == row) return widget->findChild<QPushButton*>(label);
  }
  return nullptr;
}

// The texts GET /desktop-texts lists, in its order.
QStringList desktop_texts(std::uint16_t port) {
  QStringList texts;
  // The parsed value owns its strings, so the loop may run on after the reply is gone. A body that
  // is not JSON, or an item without "text", throws.
  for (const auto& item :
       nlohmann::json::parse(tolvane::test::request(port, "GET", "/desktop-texts").body))
    texts << QString::fromStdString(item.at("text").get<std::string>());
  return texts;
}

}  // namespace

// The inherited init() gives every case its own server, so texts shared in one case never show up
// in the next. The clipboard outlives a case, so the cases that read it set it first.
class TextExchangeTest : public tolvane::test::WindowTestBase {
  Q_OBJECT

 private Q_SLOTS:
  void preview_is_one_cut_line_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("want");
    QTest::newRow("short") << "a link"
                           << "a link";
    QTest::newRow("more lines") << "first\nsecond"
                                << "first\u2026";
    QTest::newRow("carriage return") << "first\r\nsecond"
                                     << "first\u2026";
    QTest::newRow("line separator") << "a\u2028b"
                                    << "a\u2026";
    // The ellipsis counts towards the limit: 13 characters become 9 plus the ellipsis, 10 in all.
    QTest::newRow("cut to ten") << "0123456789abc"
                                << "012345678\u2026";
    QTest::newRow("exactly ten") << "0123456789"
                                 << "0123456789";
    // The escape character is replaced one for one and the tab stays; the 9 characters fit, so
    // nothing is cut.
    QTest::newRow("controls marked") << "a\x1b[31mb\tc"
                                     << "a\uFFFD[31mb\tc";
    QTest::newRow("empty first line") << "\nrest"
                                      << "\u2026";
    // The emoji takes two UTF-16 units, at positions 8 and 9. Keeping 9 units would split the
    // pair, so the cut falls back to 8 digits plus the ellipsis.
    QTest::newRow("pair kept whole")
        << QString("12345678") + QString::fromUcs4(U"\U0001F600xx") << "12345678\u2026";
  }
  void preview_is_one_cut_line() {
    QFETCH(QString, text);
    QFETCH(QString, want);
    QCOMPARE(text_preview(text, 10), want);
  }

  void only_a_whole_http_text_is_a_link_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("link");
    QTest::newRow("https") << "https://example.org/a?b=1#c" << true;
    QTest::newRow("http with blanks around") << "  http://192.168.1.5:8080/x \n" << true;
    QTest::newRow("upper-case scheme") << "HTTPS://example.org" << true;
    QTest::newRow("javascript") << "javascript:alert(1)" << false;
    QTest::newRow("data") << "data:text/html,<b>x</b>" << false;
    QTest::newRow("file") << "file:///etc/passwd" << false;
    QTest::newRow("no host") << "http://" << false;
    QTest::newRow("words around") << "see https://example.org" << false;
    QTest::newRow("two links") << "https://a.example\nhttps://b.example" << false;
    QTest::newRow("no scheme") << "example.org" << false;
  }
  void only_a_whole_http_text_is_a_link() {
    QFETCH(QString, text);
    QFETCH(bool, link);
    // An invalid QUrl is how web_link says "not a link".
    QCOMPARE(web_link(text).isValid(), link);
  }

  // Two texts posted before one poll: each gets a log line, the newest is on the clipboard,
  // and the "Texts" window lists both, newest first, with Open only for the link.
  void texts_from_a_phone_reach_the_clipboard_the_log_and_the_list() {
    open();
    // Must exist before Open is clicked, or the click would go to the desktop's real browser.
    tolvane::test::UrlRecorder browser({QStringLiteral("http"), QStringLiteral("https")});
    // A known other value, so the wait below can end only when the window itself writes the
    // clipboard.
    QApplication::clipboard()->setText(QStringLiteral("before"));
    const std::string port_text = std::to_string(harness_->port());
    const std::string link = "http://127.0.0.1:" + port_text + "/a?b=1";
    const auto post = [&](const std::string& text) {
      return tolvane::test::request(harness_->port(), "POST", "/text",
                                    "Content-Type: text/plain;charset=UTF-8\r\n", text)
          .status;
    };
    QCOMPARE(post("<b>not bold</b>\n\x1b[2Jsecond line"), 200);
    QCOMPARE(post(link), 200);
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::clipboard()->text(), QString::fromStdString(link),
                              WAIT_MS);
    // Read without a further wait: both log lines must be there by the time the newest text is on
    // the clipboard.
    const QStringList log = messages(*app_);
    QCOMPARE(log.mid(log.size() - 2),
             (QStringList{QStringLiteral("[\u2193 Text] <b>not bold</b>\u2026"),
                          QStringLiteral("[\u2193 Text] ") + QString::fromStdString(link)}));

    app_->texts().show_list();
    TextsDialog* list = app_->texts().list_window();
    QVERIFY(list && list->isVisible());
    QCOMPARE(rows_of(list, "received_texts"),
             (QStringList{QString::fromStdString(link) + " [Open] [Copy]",
                          QStringLiteral("<b>not bold</b>\u2026 [Copy]")}));
    // QLabel's default format guesses, and would render the first text's <b> as bold.
    for (QLabel* label : list->findChildren<QLabel*>(QStringLiteral("text_preview")))
      QCOMPARE(label->textFormat(), Qt::PlainText);

    // Row 1 is the older text, since the list runs newest first while the log runs oldest first.
    QPushButton* copy = button_in_row(list, "received_texts", 1, QStringLiteral("Copy"));
    copy->click();
    QCOMPARE(QApplication::clipboard()->text(),
             QStringLiteral("<b>not bold</b>\n\x1b[2Jsecond line"));  // the whole text
    QCOMPARE(copy->text(), QStringLiteral("Copied \u2713"));
    // The same button is watched until its label returns, so its row must survive the wait.
    QTRY_COMPARE_WITH_TIMEOUT(copy->text(), QStringLiteral("Copy"), WAIT_MS);
    button_in_row(list, "received_texts", 0, QStringLiteral("Open"))->click();
    QCOMPARE(browser.opened(), (QList<QUrl>{QUrl(QString::fromStdString(link))}));

    // A later text joins the open list on top.
    QCOMPARE(post("third"), 200);
    QTRY_COMPARE_WITH_TIMEOUT(rows_of(list, "received_texts").size(), 3, WAIT_MS);
    QCOMPARE(rows_of(list, "received_texts").front(), QStringLiteral("third [Copy]"));
  }

  // "Share Text…" starts from the clipboard's text; OK shares what the box holds, which the
  // phones then list; a text past the limit cannot be shared.
  void share_text_dialog_shares_what_the_box_holds() {
    open();
    QApplication::clipboard()->setText(QStringLiteral("from the clipboard"));
    app_->findChild<QPushButton*>(QStringLiteral("share_text_button"))->click();
    ShareTextDialog* dialog = nullptr;
    // The click has to return with the dialog still open; a blocking exec() would never let the
    // test reach this line.
    QTRY_VERIFY_WITH_TIMEOUT((dialog = app_->findChild<ShareTextDialog*>()) != nullptr, WAIT_MS);
    auto* box = dialog->findChild<QPlainTextEdit*>(QStringLiteral("share_text_box"));
    auto* ok = dialog->findChild<QPushButton*>(QStringLiteral("ok_button"));
    QCOMPARE(box->toPlainText(), QStringLiteral("from the clipboard"));
    QVERIFY(ok->isEnabled());
    // Each x is one byte in UTF-8, so this is exactly one byte over the limit.
    box->setPlainText(QString(static_cast<qsizetype>(MAX_TEXT_BYTES) + 1, QLatin1Char('x')));
    QVERIFY(!ok->isEnabled());
    QVERIFY(!dialog->findChild<QLabel*>(QStringLiteral("share_text_problem"))->text().isEmpty());
    box->clear();
    QVERIFY(!ok->isEnabled());
    box->setPlainText(QStringLiteral("code 4711\n<i>second</i> line \u2713"));
    // click() does nothing on a disabled button, so this also needs OK to be enabled again after
    // the two refused contents.
    ok->click();
    QCOMPARE(messages(*app_).last(), QStringLiteral("[\u2192 Mobile] Text: code 4711\u2026"));

    // Phones get both lines with the markup untouched; only the log line is shortened.
    QCOMPARE(desktop_texts(harness_->port()),
             QStringList{QStringLiteral("code 4711\n<i>second</i> line \u2713")});
    QTRY_VERIFY_WITH_TIMEOUT(app_->findChild<ShareTextDialog*>() == nullptr, WAIT_MS);
  }

  // The window stops sharing one text, then all; the phones' list follows, the log says so.
  void the_window_stops_sharing_texts() {
    open();
    app_->share_text(QStringLiteral("one"));
    app_->share_text(QStringLiteral("two"));
    app_->share_text(QStringLiteral("three"));
    // Refused with a log line and nothing added: the list below still has three rows.
    app_->share_text(QString());
    QCOMPARE(messages(*app_).last(), QStringLiteral("Not shared: the text is empty"));
    app_->texts().show_list();
    TextsDialog* list = app_->texts().list_window();
    QCOMPARE(rows_of(list, "shared_texts"),
             (QStringList{"three [Copy] [Stop Sharing]", "two [Copy] [Stop Sharing]",
                          "one [Copy] [Stop Sharing]"}));
    // The middle row, so that a wrong index would remove a neighbour and show in the lists below.
    button_in_row(list, "shared_texts", 1, QStringLiteral("Stop Sharing"))->click();
    QTRY_COMPARE_WITH_TIMEOUT(rows_of(list, "shared_texts").size(), 2, WAIT_MS);
    QCOMPARE(messages(*app_).last(), QStringLiteral("[\u2192 Mobile] Stopped sharing text: two"));
    QCOMPARE(desktop_texts(harness_->port()), (QStringList{"three", "one"}));

    auto* all = list->findChild<QPushButton*>(QStringLiteral("withdraw_all_button"));
    QVERIFY(all->isEnabled());
    all->click();
    QCOMPARE(desktop_texts(harness_->port()), QStringList());
    QCOMPARE(rows_of(list, "shared_texts"), QStringList());
    QVERIFY(!all->isEnabled());
    // Stopping all logs one line per text, newest first; "two" is absent because it was already
    // withdrawn.
    const QStringList log = messages(*app_);
    QCOMPARE(log.mid(log.size() - 2),
             (QStringList{QStringLiteral("[\u2192 Mobile] Stopped sharing text: three"),
                          QStringLiteral("[\u2192 Mobile] Stopped sharing text: one")}));
  }
};

// Creates the QApplication that widgets and the clipboard need before any case runs.
QTEST_MAIN(TextExchangeTest)
#include "text_exchange_test.moc"
