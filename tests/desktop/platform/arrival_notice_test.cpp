// Desktop notices of received files, against a notification service of the test's own on a
// private session bus: grouping per poll, only while the window is not active, the default
// action, and silence without a service or a bus.
#include <QApplication>
#include <QDBusConnection>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "desktop/platform/arrival_notifier.h"
#include "tests/desktop/support/harness.h"
#include "tests/desktop/support/notification_service.h"
#include "tests/desktop/support/private_bus.h"
#include "tests/desktop/support/url_recorder.h"
#include "tests/desktop/support/window_test_base.h"
#include "tests/support/http_client.h"

using namespace tolvane;
using tolvane::test::Harness;
using tolvane::test::NotificationService;
using tolvane::test::PrivateBus;

namespace {

PrivateBus* the_bus = nullptr;

TransferEvent upload_event(const std::string& name) {
  return TransferEvent{TransferDirection::Upload, name, 12, "/tmp/r/" + name};
}

TransferEvent download_event(const std::string& name) {
  return TransferEvent{TransferDirection::Download, name, 1024, "/tmp/s/" + name};
}

// Every warning and error that Qt reports while one of these lives.
class MessageCatcher {
 public:
  MessageCatcher() { previous_ = qInstallMessageHandler(&MessageCatcher::record); }
  ~MessageCatcher() { qInstallMessageHandler(previous_); }
  static QStringList& caught() {
    static QStringList messages;
    return messages;
  }

 private:
  static void record(QtMsgType type, const QMessageLogContext&, const QString& msg) {
    if (type != QtDebugMsg && type != QtInfoMsg) caught() << msg;
  }
  QtMessageHandler previous_;
};

}  // namespace

class ArrivalNoticeTest : public tolvane::test::WindowTestBase {
  Q_OBJECT

 private:
  std::unique_ptr<NotificationService> service_;
  std::unique_ptr<QWidget> other_;  // another window of the desktop that takes the focus
  std::unique_ptr<tolvane::test::UrlRecorder> opener_;  // the folders and links opened

  // The window, shown, with another window active.
  MainWindow* open_inactive() {
    open();
    if (!QTest::qWaitForWindowExposed(app_)) return nullptr;
    other_ = std::make_unique<QWidget>();
    other_->resize(200, 100);
    other_->show();
    QApplication::setActiveWindow(other_.get());
    if (!QTest::qWaitForWindowActive(other_.get())) return nullptr;
    return app_->isActiveWindow() ? nullptr : app_.data();
  }
  bool log_has(const QString& text) const {
    for (const QString& line : tolvane::test::log_lines(*app_))
      if (tolvane::test::message_of(line).startsWith(text)) return true;
    return false;
  }
  // Waits for one poll that has surely taken what was put before it, and for any call it made.
  void let_a_poll_pass() { QTest::qWait(1200); }

 private Q_SLOTS:
  void initTestCase() {
    if (!the_bus->address().size()) QSKIP(qPrintable(the_bus->why()));
    service_ = std::make_unique<NotificationService>(the_bus->address());
    QVERIFY(service_->claim_name());
  }
  void init() {
    WindowTestBase::init();
    service_->clear();
    opener_ = std::make_unique<tolvane::test::UrlRecorder>(
        QStringList{QStringLiteral("file"), QStringLiteral("https")});
  }
  void cleanup() {
    other_.reset();
    WindowTestBase::cleanup();
    opener_.reset();
  }

  void notice_text_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("want");
    QTest::newRow("none") << 0 << QString();
    QTest::newRow("one: its name and size") << 1 << QStringLiteral("Received a0.jpg (12 B)");
    QTest::newRow("two") << 2 << QStringLiteral("Received 2 files");
    QTest::newRow("twelve") << 12 << QStringLiteral("Received 12 files");
  }
  void notice_text() {
    QFETCH(int, count);
    QFETCH(QString, want);
    std::vector<TransferEvent> uploads;
    for (int i = 0; i < count; ++i)
      uploads.push_back(upload_event("a" + std::to_string(i) + ".jpg"));
    QCOMPARE(ArrivalNotifier::notice_text(uploads), want);
  }

  // A name is one line of plain text in the summary, and the body (where a service may take
  // markup) stays empty.
  void a_name_in_a_notice_is_one_plain_line() {
    const std::vector<TransferEvent> markup{upload_event("<img src=x onerror=alert(1)>.txt")};
    QCOMPARE(ArrivalNotifier::notice_text(markup),
             QStringLiteral("Received <img src=x onerror=alert(1)>.txt (12 B)"));
    const std::vector<TransferEvent> broken{upload_event("two\nlines.txt")};
    QCOMPARE(ArrivalNotifier::notice_text(broken),
             QStringLiteral("Received two\uFFFDlines.txt (12 B)"));
  }

  // A real upload while another window is active: one notice with the file's name and size,
  // from Tolvane, with the default action; the log line is written as always.
  void an_upload_while_the_window_is_inactive() {
    // Installed, the icon is in the theme: the notice names it, and its menu entry.
    QTemporaryDir icons;
    QVERIFY(QDir().mkpath(icons.filePath(QStringLiteral("hicolor/48x48/apps"))));
    QFile index(icons.filePath(QStringLiteral("hicolor/index.theme")));
    QVERIFY(index.open(QIODevice::WriteOnly));
    index.write(
        "[Icon Theme]\nName=Hicolor\nDirectories=48x48/apps\n\n"
        "[48x48/apps]\nSize=48\nType=Fixed\n");
    index.close();
    QImage icon(48, 48, QImage::Format_RGB32);
    icon.fill(Qt::darkBlue);
    QVERIFY(icon.save(icons.filePath(QStringLiteral("hicolor/48x48/apps/tolvane.png"))));
    const QStringList search_paths = QIcon::themeSearchPaths();
    const QString theme = QIcon::themeName();
    QIcon::setThemeSearchPaths({icons.path()});
    QIcon::setThemeName(QStringLiteral("hicolor"));
    const bool opened = open_inactive();
    QIcon::setThemeSearchPaths(search_paths);
    QIcon::setThemeName(theme);
    QVERIFY(opened);
    const auto reply = tolvane::test::upload_file(harness_->port(), "holiday.jpg", "0123456789ab");
    QCOMPARE(reply.status, 200);
    QTRY_COMPARE_WITH_TIMEOUT(service_->notices().size(), std::size_t(1), 5000);
    const auto& notice = service_->notices()[0];
    QCOMPARE(notice.summary, QStringLiteral("Received holiday.jpg (12 B)"));
    QCOMPARE(notice.body, QString());  // a service may take the body as markup
    QCOMPARE(notice.app_name, QStringLiteral("Tolvane"));
    QCOMPARE(notice.app_icon, QStringLiteral("tolvane"));
    QCOMPARE(notice.hints.value(QStringLiteral("desktop-entry")).toString(),
             QStringLiteral("tolvane"));
    QCOMPARE(notice.replaces_id, 0u);
    QVERIFY(notice.actions.size() >= 2);
    QCOMPARE(notice.actions[0], QStringLiteral("default"));
    QVERIFY(log_has(QStringLiteral("[\u2193 Received]   holiday.jpg (12 B)")));
    let_a_poll_pass();
    QCOMPARE(service_->notices().size(), std::size_t(1));
  }

  // Several uploads within one poll make one notice that counts them; downloads do not count,
  // and a poll with downloads only sends none.
  void uploads_within_one_poll_are_grouped() {
    QVERIFY(open_inactive());
    // Put between two polls: the GUI thread does not poll while this runs.
    harness_->events().put(upload_event("a.jpg"));
    harness_->events().put(download_event("shared.pdf"));
    harness_->events().put(upload_event("b.jpg"));
    harness_->events().put(upload_event("c.jpg"));
    QTRY_COMPARE_WITH_TIMEOUT(service_->notices().size(), std::size_t(1), 5000);
    QCOMPARE(service_->notices()[0].summary, QStringLiteral("Received 3 files"));
    harness_->events().put(download_event("shared.pdf"));
    let_a_poll_pass();
    let_a_poll_pass();
    QCOMPARE(service_->notices().size(), std::size_t(1));
  }

  void nothing_while_the_window_is_active() {
    open();
    QVERIFY(QTest::qWaitForWindowExposed(app_));
    QApplication::setActiveWindow(app_);
    QVERIFY(QTest::qWaitForWindowActive(app_));
    harness_->events().put(upload_event("seen.jpg"));
    QTRY_VERIFY_WITH_TIMEOUT(log_has(QStringLiteral("[\u2193 Received]   seen.jpg")), 5000);
    let_a_poll_pass();
    QCOMPARE(service_->notices().size(), std::size_t(0));
  }

  // The default action of our notice opens the received folder; other actions, other
  // programs' notices and notices already closed open nothing.
  void the_default_action_opens_the_received_folder() {
    QVERIFY(open_inactive());
    harness_->events().put(upload_event("a.jpg"));
    QTRY_COMPARE_WITH_TIMEOUT(service_->notices().size(), std::size_t(1), 5000);
    const uint id = service_->notices()[0].id;
    QTest::qWait(200);  // the id comes back in the Notify reply

    service_->send_action_invoked(id + 1000, QStringLiteral("default"));  // not ours
    service_->send_action_invoked(id, QStringLiteral("other"));
    service_->send_action_invoked(id, QStringLiteral("default"));
    QTRY_COMPARE_WITH_TIMEOUT(opener_->opened().size(), qsizetype(1), 5000);
    const QUrl folder = QUrl::fromLocalFile(QString::fromStdString(harness_->dir().string()));
    QCOMPARE(opener_->opened()[0], folder);

    service_->send_closed(id);
    service_->send_action_invoked(id, QStringLiteral("default"));
    service_->send_action_invoked(id, QStringLiteral("default"));
    QTest::qWait(500);
    QCOMPARE(opener_->opened().size(), qsizetype(1));
  }

  // A text from a phone while another window is active: one notice that says it is on the
  // clipboard, its first line (escaped, as the body may be markup) below; for a web link the
  // action "Open Link" opens it, and nothing opens the received folder.
  void a_text_while_the_window_is_inactive() {
    QVERIFY(open_inactive());
    harness_->events().texts().put("<b>code</b> 4711\nsecond line");
    QTRY_COMPARE_WITH_TIMEOUT(service_->notices().size(), std::size_t(1), 5000);
    const auto plain = service_->notices()[0];
    QCOMPARE(plain.summary, QStringLiteral("Text from phone \u2014 copied to the clipboard"));
    QCOMPARE(plain.body, QStringLiteral("&lt;b&gt;code&lt;/b&gt; 4711\u2026"));
    QCOMPARE(plain.actions, QStringList());

    harness_->events().texts().put("https://example.org/a?b=1");
    QTRY_COMPARE_WITH_TIMEOUT(service_->notices().size(), std::size_t(2), 5000);
    const auto link = service_->notices()[1];
    QCOMPARE(link.actions, (QStringList{QStringLiteral("open-link"), QStringLiteral("Open Link")}));
    QTest::qWait(200);  // the ids come back in the Notify replies
    service_->send_action_invoked(plain.id, QStringLiteral("default"));
    service_->send_action_invoked(link.id, QStringLiteral("default"));
    service_->send_action_invoked(link.id, QStringLiteral("open-link"));
    QTRY_COMPARE_WITH_TIMEOUT(opener_->opened().size(), qsizetype(1), 5000);
    QCOMPARE(opener_->opened()[0], QUrl(QStringLiteral("https://example.org/a?b=1")));
    QTest::qWait(300);
    QCOMPARE(opener_->opened().size(), qsizetype(1));
  }

  // Without a notification service on the bus, an arrival is logged as always, and nothing
  // else happens: no notice, no warning, no log line.
  void without_a_service_nothing_happens() {
    service_->release_name();
    QVERIFY(open_inactive());
    MessageCatcher::caught().clear();
    {
      MessageCatcher catcher;
      harness_->events().put(upload_event("quiet.jpg"));
      QTRY_VERIFY_WITH_TIMEOUT(log_has(QStringLiteral("[\u2193 Received]   quiet.jpg")), 5000);
      let_a_poll_pass();
    }
    QVERIFY(service_->claim_name());
    QCOMPARE(MessageCatcher::caught(), QStringList());
    QCOMPARE(service_->notices().size(), std::size_t(0));
    QCOMPARE(tolvane::test::log_lines(*app_).filter(QStringLiteral("quiet.jpg")).size(), 1);
  }

  // Without any bus at all, the same.
  void without_a_bus_nothing_happens() {
    QWidget window;
    const QDBusConnection none = QDBusConnection::connectToBus(
        QStringLiteral("unix:path=/nonexistent/tolvane-no-bus"), QStringLiteral("tolvane-no-bus"));
    QVERIFY(!none.isConnected());
    MessageCatcher::caught().clear();
    {
      MessageCatcher catcher;
      ArrivalNotifier notifier(&window, "/tmp", "", none);
      notifier.notify_received({upload_event("a.jpg"), upload_event("b.jpg")});
      QTest::qWait(300);
    }
    QCOMPARE(MessageCatcher::caught(), QStringList());
    QCOMPARE(service_->notices().size(), std::size_t(0));
  }
};

int main(int argc, char** argv) {
  // The bus comes first, so Qt's session bus is this one from the start.
  PrivateBus bus;
  if (bus.start()) {
    qputenv("DBUS_SESSION_BUS_ADDRESS", bus.address());
  } else {
    std::fprintf(stderr, "no private bus: %s\n", qPrintable(bus.why()));
  }
  the_bus = &bus;
  QApplication app(argc, argv);
  ArrivalNoticeTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "arrival_notice_test.moc"
