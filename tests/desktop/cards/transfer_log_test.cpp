// The transfer log and the event bridge: log lines, the ready mark, the poll, real transfers.
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QTime>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>

#include "core/net/local_ip.h"
#include "desktop/cards/connect_card.h"
#include "desktop/cards/log_box.h"
#include "desktop/cards/log_card.h"
#include "desktop/cards/transfer_log_feed.h"
#include "desktop/style/nav_bar.h"
#include "desktop/style/palette.h"
#include "tests/desktop/support/harness.h"
#include "tests/desktop/support/qr_decode.h"
#include "tests/desktop/support/window_test_base.h"
#include "tests/support/http_client.h"
#include "tests/support/port_holder.h"

using namespace tolvane;
using tolvane::test::Harness;
using tolvane::test::log_card_of;
using tolvane::test::log_lines;
using tolvane::test::message_of;
using tolvane::test::nav_bar_of;

namespace {

const QString STARTED = QStringLiteral("Tolvane started \u2014 waiting for connections\u2026");
constexpr std::size_t ALL_EVENTS = std::numeric_limits<std::size_t>::max();

bool has_colour(const QImage& img, const char* hex) {
  const QRgb colour = QColor(hex).rgb();
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if (img.pixel(x, y) == colour) return true;
  return false;
}

QString received_line(const QString& name, const QString& size, const std::filesystem::path& p) {
  return QStringLiteral("[\u2193 Received]   ") + name + QStringLiteral(" (") + size +
         QStringLiteral(") \u2192 ") + QString::fromStdString(p.string());
}

QString downloaded_line(const QString& name, const QString& size) {
  return QStringLiteral("[\u2191 Downloaded] ") + name + QStringLiteral(" (") + size +
         QStringLiteral(") by mobile");
}

TransferEvent upload_event(const std::string& name) {
  return TransferEvent{TransferDirection::Upload, name, 12, "/tmp/r/" + name};
}

}  // namespace

class TransferLogTest : public tolvane::test::WindowTestBase {
  Q_OBJECT

 private:
  QStringList messages() const {
    QStringList out;
    for (const QString& line : log_lines(*app_)) out << message_of(line);
    return out;
  }

 private Q_SLOTS:
  void first_line_and_members_after_construction() {
    MainWindow* app = open();
    const QStringList lines = log_lines(*app);
    QCOMPARE(lines.size(), 1);
    QCOMPARE(message_of(lines[0]), STARTED);
    // The address the program found once, never one the window looked up.
    QCOMPARE(app->url(), QStringLiteral("http://") + QString::fromStdString(get_local_ip()) +
                             QLatin1Char(':') + QString::number(harness_->port()));
    QCOMPARE(app->url(), QString::fromStdString(harness_->url()));
    LogBox* box = log_card_of(*app)->log_box();
    QVERIFY(box->isReadOnly());
    QCOMPARE(box->font().pointSize(), 8);
  }

  void log_line_format_data() {
    QTest::addColumn<QString>("msg");
    QTest::newRow("plain") << QStringLiteral("hello");
    QTest::newRow("placeholders stay as written") << QStringLiteral("%1 100% %2.txt");
    QTest::newRow("unicode") << QStringLiteral(
        "[\u2192 Mobile] \u00e9t\u00e9 \U0001F600.jpg ready");
    QTest::newRow("empty") << QString();
  }
  void log_line_format() {
    QFETCH(QString, msg);
    MainWindow* app = open();
    const QTime before = QTime::currentTime();
    log_card_of(*app)->log(msg);
    const QTime after = QTime::currentTime();
    const QStringList lines = log_lines(*app);
    QCOMPARE(lines.size(), 2);
    static const QRegularExpression stamp(QStringLiteral("^\\[(\\d\\d:\\d\\d:\\d\\d)\\]  "));
    const auto m = stamp.match(lines[1]);
    QVERIFY2(m.hasMatch(), qPrintable(lines[1]));
    const QTime at = QTime::fromString(m.captured(1), QStringLiteral("HH:mm:ss"));
    QVERIFY(at.isValid());
    if (before <= after)  // not across midnight
      QVERIFY(at >= before.addMSecs(-before.msec()) && at <= after);
    QCOMPARE(message_of(lines[1]), msg);
  }

  // A new line always brings the end into view, even when the user had scrolled up.
  void log_scrolls_to_the_end() {
    MainWindow* app = open();
    QVERIFY(QTest::qWaitForWindowExposed(app));
    for (int i = 0; i < 200; ++i) log_card_of(*app)->log(QStringLiteral("line %1").arg(i));
    QScrollBar* bar = log_card_of(*app)->log_box()->verticalScrollBar();
    QVERIFY(bar->maximum() > 0);
    QCOMPARE(bar->value(), bar->maximum());
    bar->setValue(0);
    log_card_of(*app)->log(QStringLiteral("the newest"));
    QCOMPARE(bar->value(), bar->maximum());
    QVERIFY(bar->maximum() > 0);
  }

  // Long lines wrap: at spaces where there are some, inside a word where there are none.
  void long_lines_wrap_inside_the_box() {
    MainWindow* app = open();
    QVERIFY(QTest::qWaitForWindowExposed(app));
    LogBox* box = log_card_of(*app)->log_box();
    QCOMPARE(box->horizontalScrollBar()->maximum(), 0);
    const QString path = QStringLiteral("/home/user/Downloads/Tolvane_Received/") +
                         QString(300, QLatin1Char('x')) + QStringLiteral(".bin");
    log_card_of(*app)->log(path);
    QStringList words;
    for (int i = 0; i < 60; ++i) words << QStringLiteral("word%1").arg(i);
    log_card_of(*app)->log(words.join(QLatin1Char(' ')));
    QApplication::processEvents();

    const QTextBlock long_word = box->document()->findBlockByNumber(1);
    QVERIFY(long_word.layout()->lineCount() > 1);
    const QTextBlock spaced = box->document()->findBlockByNumber(2);
    QTextLayout* layout = spaced.layout();
    QVERIFY(layout->lineCount() > 1);
    for (int i = 0; i + 1 < layout->lineCount(); ++i) {
      const QTextLine line = layout->lineAt(i);
      const QChar last = spaced.text().at(line.textStart() + line.textLength() - 1);
      QCOMPARE(last, QLatin1Char(' '));
    }
    QCOMPARE(box->horizontalScrollBar()->maximum(), 0);
  }

  void log_box_colours_and_padding() {
    MainWindow* app = open();
    QVERIFY(QTest::qWaitForWindowExposed(app));
    LogBox* box = log_card_of(*app)->log_box();
    const QImage img = box->grab().toImage();
    QCOMPARE(img.pixel(2, img.height() - 3), QColor(LOG_BG).rgb());
    QVERIFY(has_colour(img, Palette::text));
    // Text starts after 8 px of padding; the scrollbar hugs the right edge.
    const QWidget* viewport = box->viewport();
    QCOMPARE(viewport->geometry().left(), 8);
    QCOMPARE(viewport->geometry().top(), 6);
    QScrollBar* bar = box->verticalScrollBar();
    QVERIFY(bar->isVisible());
    QCOMPARE(bar->mapTo(box, QPoint(bar->width(), 0)).x(), box->width());
    QCOMPARE(bar->height(), box->height());
    QCOMPARE(box->palette().color(QPalette::Highlight), QColor(Palette::highlight));
  }

  // The ready mark: not before about 1.4 s, then green dot, address and "Server live".
  void ready_mark_after_1400_ms() {
    QElapsedTimer clock;
    clock.start();
    MainWindow* app = open();
    QLabel* status = nav_bar_of(*app)->status();
    const QString live = QLatin1Char(' ') + QString::fromStdString(get_local_ip()) +
                         QLatin1Char(':') + QString::number(harness_->port());
    QTRY_COMPARE_WITH_TIMEOUT(status->text(), live, 8000);
    QVERIFY2(clock.elapsed() >= 1350, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(harness_->server().state(), ListenerState::Listening);
    QVERIFY(has_colour(nav_bar_of(*app)->dot()->grab().toImage(), Palette::live_dot));
    QVERIFY(has_colour(status->grab().toImage(), LIVE_TEXT));
    QCOMPARE(messages(),
             (QStringList{STARTED, QStringLiteral("Server live \u2014 ") + app->url()}));
  }

  // Another program holds the port: the window runs, and says the server is down.
  void taken_port_shows_the_failure() {
    tolvane::test::PortHolder holder;
    harness_ = std::make_unique<Harness>(holder.port());
    MainWindow* app = open();
    const QString port = QString::number(holder.port());
    // The connect card sends no phone to the other program: the reason, no QR code, no URL.
    auto* card = app->findChild<ConnectCard*>();
    QTRY_COMPARE_WITH_TIMEOUT(card->qr_label()->text(),
                              QStringLiteral("Port %1 is in use by another program").arg(port),
                              8000);
    QVERIFY(tolvane::test::decode_qr(card->grab().toImage()).isNull());
    QVERIFY(card->url_label()->text().isEmpty());
    QVERIFY(!card->url_label()->isVisible());
    QLabel* status = nav_bar_of(*app)->status();
    QTRY_COMPARE_WITH_TIMEOUT(status->text(),
                              QStringLiteral(" Port ") + port + QStringLiteral(" in use"), 8000);
    QVERIFY(has_colour(nav_bar_of(*app)->dot()->grab().toImage(), Palette::danger));
    // The first line does not claim to wait for connections.
    const QStringList msgs = messages();
    QCOMPARE(msgs.size(), 2);
    QCOMPARE(msgs[0], QStringLiteral("Tolvane started"));
    QCOMPARE(msgs[1], QStringLiteral("Server could not start on port ") + port +
                          QStringLiteral(" \u2014 ") +
                          QString::fromStdString(harness_->server().failure_reason()));
    QVERIFY(msgs[1].contains(QStringLiteral("in use")));
    // It stays so, and the poll still runs.
    harness_->events().put(upload_event("late.txt"));
    QTRY_COMPARE_WITH_TIMEOUT(messages().size(), 3, 5000);
    QVERIFY(!messages().join(QLatin1Char('\n')).contains(QStringLiteral("Server live")));

    // "Try again" while the port is still held: the same refusal, one more log line.
    QVERIFY(card->retry_button()->isVisible());
    QVERIFY(card->other_port_button()->isVisible());
    QTest::mouseClick(card->retry_button(), Qt::LeftButton);
    QCOMPARE(messages().size(), 4);
    QVERIFY(messages().last().startsWith(QStringLiteral("Server could not start on port ") + port));
    QCOMPARE(harness_->server().state(), ListenerState::Failed);

    // "Use port N": the next free port, which the server now serves on; the URL, the QR code
    // and the status follow it.
    const QString other_text = card->other_port_button()->text();
    QVERIFY2(other_text.startsWith(QStringLiteral("Use port ")), qPrintable(other_text));
    const quint16 other = other_text.mid(9).toUShort();
    QVERIFY(other > holder.port());
    QTest::mouseClick(card->other_port_button(), Qt::LeftButton);
    QCOMPARE(harness_->server().state(), ListenerState::Listening);
    QCOMPARE(harness_->server().port(), other);
    const QString url = QStringLiteral("http://") + QString::fromStdString(get_local_ip()) +
                        QLatin1Char(':') + QString::number(other);
    QCOMPARE(app->url(), url);
    QCOMPARE(card->url_label()->text(), url);
    QVERIFY(card->url_label()->isVisible());
    QVERIFY(!card->retry_button()->isVisible());
    QCOMPARE(tolvane::test::decode_qr(card->qr_label()->grab().toImage()), url);
    QCOMPARE(status->text(), QLatin1Char(' ') + url.mid(7));
    QCOMPARE(messages().last(), QStringLiteral("Server live \u2014 ") + url);
    QCOMPARE(tolvane::test::request(other, "GET", "/desktop-files").status, 200);
  }

  // Any other reason the listener cannot start gets a fitting status and the OS's words.
  void other_listener_failure_says_unavailable() {
    harness_ = std::make_unique<Harness>(1, "256.0.0.1");  // never binds anything
    MainWindow* app = open();
    QTRY_COMPARE_WITH_TIMEOUT(nav_bar_of(*app)->status()->text(),
                              QStringLiteral(" Port 1 unavailable"), 8000);
    QVERIFY(has_colour(nav_bar_of(*app)->dot()->grab().toImage(), Palette::danger));
    const QString reason = QString::fromStdString(harness_->server().failure_reason());
    QVERIFY(!reason.isEmpty());
    QCOMPARE(messages().last(),
             QStringLiteral("Server could not start on port 1 \u2014 ") + reason);
  }

  // An event waiting before construction is logged by the first poll, inside the
  // constructor; the next poll comes about 800 ms later.
  void first_poll_at_construction_then_every_800_ms() {
    harness_->events().put(upload_event("early.txt"));
    MainWindow* app = open();
    QCOMPARE(messages(),
             (QStringList{STARTED, received_line(QStringLiteral("early.txt"),
                                                 QStringLiteral("12 B"), "/tmp/r/early.txt")}));
    QElapsedTimer clock;
    clock.start();
    harness_->events().put(
        TransferEvent{TransferDirection::Download, "song.mp3", 3670016, "/music/song.mp3"});
    QTRY_VERIFY_WITH_TIMEOUT(
        messages().contains(downloaded_line(QStringLiteral("song.mp3"), QStringLiteral("3.5 MB"))),
        5000);
    QVERIFY2(clock.elapsed() >= 600, qPrintable(QString::number(clock.elapsed())));
    Q_UNUSED(app);
  }

  // All events waiting at a poll (up to its bound) are logged by that poll, oldest first.
  void one_poll_drains_every_waiting_event() {
    MainWindow* app = open();
    const auto count = [&] { return log_lines(*app).size(); };
    const qsizetype before = count();
    for (const char* name : {"a.txt", "b.txt", "c.txt", "d.txt"})
      harness_->events().put(upload_event(name));
    QTRY_VERIFY_WITH_TIMEOUT(count() > before, 5000);
    // All four came in the same poll: the test regained control only after it returned.
    const QStringList msgs = messages();
    QVERIFY(msgs.size() >= before + 4);
    QStringList names;
    for (const QString& m : msgs)
      if (m.startsWith(QStringLiteral("[\u2193 Received]")))
        names << m.section(QLatin1Char(' '), 4, 4);
    QCOMPARE(names, (QStringList{"a.txt", "b.txt", "c.txt", "d.txt"}));
    QVERIFY(harness_->events().take_batch(ALL_EVENTS).events.empty());
  }

  // A flood of downloads: each poll adds a bounded number of lines, says how many it left
  // out, and the box keeps only its last lines.
  void flood_is_bounded_and_says_what_it_left_out() {
    MainWindow* app = open();
    LogBox* box = log_card_of(*app)->log_box();
    const auto downloads = [&](int from, int n) {
      for (int i = from; i < from + n; ++i)
        harness_->events().put(
            TransferEvent{TransferDirection::Download, "f" + std::to_string(i), 0, "/s/f"});
    };
    // More than the shared queue keeps (10,000): 2,345 are dropped there, the rest but the
    // newest 100 by the poll.
    downloads(0, 12345);
    const QString skipped = QStringLiteral("\u2026 12,245 transfers not shown");
    QTRY_VERIFY_WITH_TIMEOUT(messages().contains(skipped), 5000);
    QStringList msgs = messages();
    const qsizetype at = msgs.indexOf(skipped);
    QCOMPARE(msgs.size() - at - 1, qsizetype{100});  // then the newest 100, in order
    QCOMPARE(msgs.back(), downloaded_line(QStringLiteral("f12344"), QStringLiteral("0 B")));
    QCOMPARE(msgs[at + 1], downloaded_line(QStringLiteral("f12245"), QStringLiteral("0 B")));

    // However many lines come, the box keeps only its last ones.
    for (int i = 0; i < LogBox::MAX_LINES + 500; ++i)
      app->log(QStringLiteral("line ") + QString::number(i));
    QCOMPARE(box->document()->blockCount(), LogBox::MAX_LINES);
    msgs = messages();
    QCOMPARE(msgs.back(), QStringLiteral("line ") + QString::number(LogBox::MAX_LINES + 499));
    QCOMPARE(msgs.front(), QStringLiteral("line 500"));
    QCOMPARE(TransferLogFeed::not_shown_line(1), QStringLiteral("\u2026 1 transfer not shown"));
    QCOMPARE(TransferLogFeed::not_shown_line(1234567),
             QStringLiteral("\u2026 1,234,567 transfers not shown"));
  }

  // A batch is one line per message under one stamp, trimmed to the kept number; nothing in a
  // message (a name with a line feed, say) starts a line of its own.
  void every_message_is_one_line() {
    MainWindow* app = open();
    LogBox* box = log_card_of(*app)->log_box();
    QStringList batch;
    for (int i = 0; i < LogBox::MAX_LINES + 10; ++i) batch << QStringLiteral("line %1").arg(i);
    log_card_of(*app)->log_lines(batch);
    QCOMPARE(box->document()->blockCount(), LogBox::MAX_LINES);
    QStringList lines = log_lines(*app);
    QCOMPARE(message_of(lines.front()), QStringLiteral("line 10"));
    QCOMPARE(message_of(lines.back()), QStringLiteral("line %1").arg(LogBox::MAX_LINES + 9));
    QCOMPARE(lines.front().left(12), lines.back().left(12));
    QScrollBar* bar = box->verticalScrollBar();
    QCOMPARE(bar->value(), bar->maximum());

    const QString breaks[] = {QStringLiteral("\n"),     QStringLiteral("\r"),
                              QStringLiteral("\r\n"),   QStringLiteral("\u2028"),
                              QStringLiteral("\u2029"), QStringLiteral("\u0085"),
                              QStringLiteral("\x0b"),   QString(QChar(0xFDD0))};
    for (const QString& cut : breaks) {
      const QString before = log_lines(*app).back();
      app->log(QStringLiteral("[\u2192 Mobile] a") + cut + QStringLiteral("b\tc.txt ready"));
      lines = log_lines(*app);
      QCOMPARE(box->document()->blockCount(), LogBox::MAX_LINES);
      QCOMPARE(message_of(lines.back()), QStringLiteral("[\u2192 Mobile] a") +
                                             QString(cut.size(), QChar::ReplacementCharacter) +
                                             QStringLiteral("b\tc.txt ready"));
      QCOMPARE(lines[lines.size() - 2], before);
    }
  }

  // A real upload through the server gives its line with the saved name, size and path.
  void real_uploads_each_get_their_line() {
    MainWindow* app = open();
    QTRY_COMPARE_WITH_TIMEOUT(harness_->server().state(), ListenerState::Listening, 5000);
    const QByteArray content = "hello, phone";  // 12 bytes
    for (int i = 0; i < 3; ++i) {
      const auto reply =
          tolvane::test::upload_file(harness_->port(), "note.txt", content.toStdString());
      QCOMPARE(reply.status, 200);
    }
    const auto dir = harness_->dir();
    const QStringList want{
        received_line(QStringLiteral("note.txt"), QStringLiteral("12 B"), dir / "note.txt"),
        received_line(QStringLiteral("note_1.txt"), QStringLiteral("12 B"), dir / "note_1.txt"),
        received_line(QStringLiteral("note_2.txt"), QStringLiteral("12 B"), dir / "note_2.txt")};
    QTRY_COMPARE_WITH_TIMEOUT(messages().mid(messages().size() - 3), want, 5000);
    Q_UNUSED(app);
  }

  void real_download_gets_its_line() {
    MainWindow* app = open();
    QTRY_COMPARE_WITH_TIMEOUT(harness_->server().state(), ListenerState::Listening, 5000);
    const auto shared = harness_->dir() / "report.pdf";
    { std::ofstream(shared, std::ios::binary) << std::string(2048, 'r'); }
    const std::string token = "5f0c7a3e-2b1d-4c8e-9a6f-0d2e4b6c8a10";
    harness_->shares().add(token, shared.string(), "report.pdf");
    const auto reply = tolvane::test::request(harness_->port(), "GET", "/download/" + token);
    QCOMPARE(reply.status, 200);
    QCOMPARE(reply.body.size(), std::size_t{2048});
    QTRY_VERIFY_WITH_TIMEOUT(messages().contains(downloaded_line(QStringLiteral("report.pdf"),
                                                                 QStringLiteral("2.0 KB"))),
                             5000);
    Q_UNUSED(app);
  }

  // Closing clears the running flag and destroys the window; no poll runs afterwards.
  void closing_stops_the_poll() {
    MainWindow* app = open();
    QVERIFY(QTest::qWaitForWindowExposed(app));
    QVERIFY(app->close());
    // Destruction is deferred to the event loop.
    QVERIFY(!app_.isNull());
    QTRY_VERIFY(app_.isNull());
    harness_->events().put(upload_event("after.txt"));
    QTest::qWait(1800);
    const auto left = harness_->events().take_batch(ALL_EVENTS);
    QCOMPARE(left.events.size(), std::size_t{1});
    QCOMPARE(left.events[0].name, std::string("after.txt"));
  }
};

QTEST_MAIN(TransferLogTest)
#include "transfer_log_test.moc"
