// Files from outside the file dialog: which paths may join the share queue, the command line,
// drops anywhere on the window, and paths that a later launch hands to the running window.
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <memory>
#include <vector>

#include "desktop/cards/log_box.h"
#include "desktop/cards/log_card.h"
#include "desktop/cards/share_card.h"
#include "desktop/launch_delivery.h"
#include "desktop/platform/outside_files.h"
#include "desktop/platform/single_instance.h"
#include "desktop/style/nav_bar.h"
#include "tests/desktop/support/harness.h"
#include "tests/desktop/support/window_test_base.h"

using namespace tolvane;
using tolvane::test::Harness;
using tolvane::test::log_card_of;
using tolvane::test::log_lines;
using tolvane::test::message_of;
using tolvane::test::nav_bar_of;

namespace {

// Tests the ways files reach the share queue from outside the file dialog: sorting paths with
// queueable_files, synthetic drags sent to widgets of an open window, and paths from a second
// process delivered through SingleInstance. The helpers read the queue and the log back from the
// window, so the tests compare what a user would see. Files are made in a temporary folder that is
// new for each test. WAIT_MS bounds the waits for the other process, during which the event loop
// keeps running.
constexpr int WAIT_MS = 10000;

// Must match the refusal text character for character, dash included, because the tests compare
// whole messages.
QString not_queued(const QString& what, const QString& why) {
  return QStringLiteral("Not queued: ") + what + QStringLiteral(" \u2014 ") + why;
}

// Reduces each log line with message_of, so that comparisons depend on the message alone. Order is
// kept, so last() is the newest line.
QStringList messages(const MainWindow& app) {
  QStringList out;
  for (const QString& line : log_lines(app)) out.push_back(message_of(line));
  return out;
}

// Needs an open window, as the queue is read from its ShareCard. Order and duplicates are kept,
// which lets tests check the queue order.
QStringList queued_paths(const MainWindow& app) {
  QStringList out;
  for (const QueueItem& item : app.findChild<ShareCard*>()->queue()) out.push_back(item.path);
  return out;
}

// The widget a drag at pos (window coordinates) is given to, found as Qt finds it: the
// deepest widget there that takes drops.
QWidget* drop_target_at(QWidget* window, QPoint pos) {
  QWidget* w = window->childAt(pos);
  // childAt gives null where no child covers the point; the window itself is then the first
  // candidate.
  if (!w) w = window;
  while (w && !w->acceptDrops()) w = w->parentWidget();
  // Null when neither the widget at the point nor any of its parents takes drops.
  return w;
}

// The defaults describe a drag that found no target. When the enter event is refused, the two drop
// fields keep them, since no drop is sent.
struct DropResult {
  bool enter_accepted = false;
  bool drop_accepted = false;
  Qt::DropAction action = Qt::IgnoreAction;
};

// Drags data over the window at pos and drops it there, proposing a move.
DropResult drag_and_drop(QWidget* window, QPoint pos, const QMimeData& data,
                         Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction) {
  DropResult result;
  QWidget* target = drop_target_at(window, pos);
  if (!target) return result;
  // Drag events carry positions relative to the widget that receives them, not to the window.
  const QPoint local = target->mapFrom(window, pos);
  QDragEnterEvent enter(local, actions, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &enter);
  result.enter_accepted = enter.isAccepted();
  // A widget that refuses the enter event gets no move and no drop, as in a real drag.
  if (!result.enter_accepted) return result;
  QDragMoveEvent move(local, actions, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &move);
  QDropEvent drop(QPointF(local), actions, &data, Qt::LeftButton, Qt::NoModifier);
  // Proposing a move makes the result telling: a receiver that merely accepted the proposal would
  // leave MoveAction here, so a CopyAction read afterwards was chosen by the receiver.
  drop.setDropAction(Qt::MoveAction);
  QApplication::sendEvent(target, &drop);
  result.drop_accepted = drop.isAccepted();
  result.action = drop.dropAction();
  return result;
}

// Gives window coordinates, which is what drag_and_drop expects for pos.
QPoint centre_in_window(const QWidget* w) { return w->mapTo(w->window(), w->rect().center()); }

}  // namespace

class OutsideFilesTest : public tolvane::test::WindowTestBase {
  Q_OBJECT

 private:
  // Replaced in init and deleted in cleanup, so no test sees files of another.
  std::unique_ptr<QTemporaryDir> files_;

  // Failure ends the run with qFatal, because QVERIFY returns without a value and cannot be used
  // in a function that returns a path. The data is flushed when f goes out of scope, before the
  // caller uses the path.
  QString make_file(const QString& name) {
    const QString path = files_->filePath(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write("data") != 4) qFatal("cannot write a file");
    return path;
  }
  QString make_folder(const QString& name) {
    const QString path = files_->filePath(name);
    if (!QDir().mkpath(path)) qFatal("cannot make a folder");
    return path;
  }

 private Q_SLOTS:
  // Qt Test runs this before each test and each data row. It hides the base version, which
  // therefore has to be called by name.
  void init() {
    WindowTestBase::init();
    files_ = std::make_unique<QTemporaryDir>();
  }
  // The base cleanup runs while the files still exist; only then is their folder removed.
  void cleanup() {
    WindowTestBase::cleanup();
    files_.reset();
  }

  // Checks both results of queueable_files at once: accepted paths and finished refusal messages,
  // each in input order. Of the eight fixed cases four are queued (file, folder, link, file again)
  // and four refused; the unreadable file, where there is one, is a fifth refusal.
  void only_readable_files_and_folders_are_queued() {
    const QString file = make_file(QStringLiteral("photo.jpg"));
    const QString folder = make_folder(QStringLiteral("album"));
    const QString missing = files_->filePath(QStringLiteral("gone.txt"));
    const QString fifo = files_->filePath(QStringLiteral("pipe"));
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString link = files_->filePath(QStringLiteral("link.jpg"));
    QVERIFY(QFile::link(file, link));
    const QString dangling = files_->filePath(QStringLiteral("dangling"));
    // Making a link does not need its target to exist, so this one points at nothing.
    QVERIFY(QFile::link(missing, dangling));
    // A file this user cannot open. Root opens every mode-000 file, but not a write-only
    // kernel setting.
    QString unreadable = make_file(QStringLiteral("secret.txt"));
    // An empty permission set is mode 000.
    QVERIFY(QFile::setPermissions(unreadable, QFileDevice::Permissions()));
    if (QFile(unreadable).open(QIODevice::ReadOnly))
      unreadable = QStringLiteral("/proc/sys/vm/drop_caches");
    // Probed again because the replacement path may itself be missing or readable on this system.
    // isFile makes sure that a failed open means no permission and not an absent file.
    const bool have_unreadable =
        !QFile(unreadable).open(QIODevice::ReadOnly) && QFileInfo(unreadable).isFile();

    struct Case {
      QString path;
      QString why;  // empty: queued
    };
    std::vector<Case> cases = {
        {file, {}},
        {folder, {}},  // shared as one entry
        {missing, QStringLiteral("no such file")},
        {fifo, QStringLiteral("not a regular file")},  // opening it would block
        {link, {}},
        {dangling, QStringLiteral("no such file")},
        {QString(), QStringLiteral("no such file")},
        {file, {}},  // the same file twice is queued twice, as from the dialog
    };
    if (have_unreadable)
      cases.push_back({unreadable, QStringLiteral("cannot be read")});
    else
      qWarning("no unreadable file for this user: that case is left out");

    // The expected lists are derived from the cases, so a new case needs only a path and, if
    // refused, its reason.
    QStringList paths, want_files, want_log;
    for (const Case& c : cases) {
      paths.push_back(c.path);
      if (c.why.isEmpty())
        want_files.push_back(c.path);
      else
        want_log.push_back(not_queued(c.path, c.why));
    }
    const QueueablePaths sorted = queueable_files(paths);
    QCOMPARE(sorted.files, want_files);
    QCOMPARE(sorted.refused, want_log);
  }

  void dropped_files_join_the_queue_in_order_data() {
    QTest::addColumn<QString>("where");
    QTest::newRow("on the transfer log") << QStringLiteral("log");
    QTest::newRow("on the queue area") << QStringLiteral("queue");
    QTest::newRow("on the navigation bar") << QStringLiteral("nav");
  }
  // Drops the same mixed set on three places of the window and expects the same result from each.
  // The names are deliberately out of alphabetical order, so a queue that sorted them would fail.
  void dropped_files_join_the_queue_in_order() {
    QFETCH(QString, where);
    open();
    // The casts give all branches of the conditional the common type QWidget*. For the log it is
    // the viewport, the child that covers the text area, that lies under the pointer.
    QWidget* spot = where == QLatin1String("log")
                        ? static_cast<QWidget*>(log_card_of(*app_)->log_box()->viewport())
                    : where == QLatin1String("queue")
                        ? app_->findChild<QWidget*>(QStringLiteral("queue_area"))
                        : static_cast<QWidget*>(nav_bar_of(*app_));
    QVERIFY(spot);
    const QString b = make_file(QStringLiteral("b.txt"));
    const QString a = make_file(QStringLiteral("a.png"));
    const QString folder = make_folder(QStringLiteral("album"));
    const QString web = QStringLiteral("https://example.org/x.jpg");
    QMimeData data;
    // The web link sits between local files to show that one refusal does not stop the entries
    // after it: b, folder and a are queued, the link is only logged.
    data.setUrls(
        {QUrl::fromLocalFile(b), QUrl::fromLocalFile(folder), QUrl(web), QUrl::fromLocalFile(a)});

    // Taken before the drag, so that any highlight left behind by it shows up in the comparison at
    // the end.
    const QImage before = app_->grab().toImage();
    const DropResult result = drag_and_drop(app_, centre_in_window(spot), data);
    QVERIFY(result.enter_accepted);
    QVERIFY(result.drop_accepted);
    QCOMPARE(result.action, Qt::CopyAction);  // never a move: the file stays where it was
    QCOMPARE(queued_paths(*app_), (QStringList{b, folder, a}));
    const QStringList log = messages(*app_);
    QVERIFY(log.contains(not_queued(web, QStringLiteral("not a local file"))));
    QCOMPARE(log.size(), 2);  // the start line and that one

    // Nothing else in the window changed: an empty queue again looks as it did.
    app_->findChild<QPushButton*>(QStringLiteral("clear_button"))->click();
    // The refusal added a log line; putting back the start line alone removes that expected
    // difference before the pictures are compared.
    log_card_of(*app_)->log_box()->setPlainText(log_lines(*app_).front());
    QCOMPARE(app_->grab().toImage(), before);
  }

  void drops_without_files_share_their_text_or_are_ignored() {
    open();
    const QPoint spot = centre_in_window(log_card_of(*app_)->log_box());
    // A text, and a link dragged from a browser (its URL and its text), are shared as texts.
    QMimeData text;
    text.setText(QStringLiteral("just some <b>text</b>\nand more"));
    QVERIFY(drag_and_drop(app_, spot, text).drop_accepted);
    // The log shows the first line only, with an ellipsis for the rest, and leaves the markup as
    // plain characters.
    QCOMPARE(messages(*app_).last(),
             QStringLiteral("[\u2192 Mobile] Text: just some <b>text</b>\u2026"));
    QMimeData link;
    // This URL is not a local file, yet the drop is not refused, because it carries a text that
    // can be shared.
    link.setUrls({QUrl(QStringLiteral("https://example.org/a"))});
    link.setText(QStringLiteral("https://example.org/a"));
    QVERIFY(drag_and_drop(app_, spot, link).drop_accepted);
    // The list has the newest text first: the link was dropped second and is at index 0. The full
    // text is stored, including the line the log left out.
    const auto shared = harness_->shares().texts().list();
    QCOMPARE(shared.size(), 2u);
    QCOMPARE(shared[0].text, std::string("https://example.org/a"));
    QCOMPARE(shared[1].text, std::string("just some <b>text</b>\nand more"));
    QVERIFY(queued_paths(*app_).isEmpty());

    // Holds neither URLs nor text, so there is nothing to queue or share.
    QMimeData nothing;
    nothing.setData(QStringLiteral("application/x-other"), "x");
    const DropResult result = drag_and_drop(app_, spot, nothing);
    QVERIFY(result.enter_accepted);  // the usual feedback, then the drop is refused
    QVERIFY(!result.drop_accepted);
    QCOMPARE(messages(*app_).last(), QStringLiteral("Not queued: the drop holds no files"));

    // A source that only lets its data be moved away gets no drop at all.
    QMimeData move_only;
    move_only.setUrls({QUrl::fromLocalFile(make_file(QStringLiteral("m.txt")))});
    QVERIFY(!drag_and_drop(app_, spot, move_only, Qt::MoveAction).enter_accepted);
    QVERIFY(queued_paths(*app_).isEmpty());
  }

  // The first instance lives in this process and the later launch is a real second process, so the
  // whole path is covered: socket, signal, queue and window state.
  void later_launch_queues_its_files_and_raises_the_window() {
    QTemporaryDir runtime;
    SingleInstance instance(runtime.path());
    // Has to succeed before the probe starts, or the probe would become the first launch and exit
    // with 2.
    QCOMPARE(instance.claim(), SingleInstance::Role::Primary);
    open();
    deliver_launches(instance, *app_);
    app_->showMinimized();

    const QString a = make_file(QStringLiteral("a.txt"));
    const QString missing = files_->filePath(QStringLiteral("missing.txt"));
    const QString b = make_file(QStringLiteral("b.txt"));
    QProcess later;
    later.start(QStringLiteral(INSTANCE_PROBE),
                {QStringLiteral("send"), runtime.path(), a, missing, b});
    // Waits by running the event loop, which the instance in this process needs to receive the
    // message. A blocking wait on the probe would keep it from being answered.
    QTRY_COMPARE_WITH_TIMEOUT(queued_paths(*app_), (QStringList{a, b}), WAIT_MS);
    QCOMPARE(messages(*app_).last(), not_queued(missing, QStringLiteral("no such file")));
    QVERIFY(!(app_->windowState() & Qt::WindowMinimized));
    QTRY_VERIFY_WITH_TIMEOUT(later.state() == QProcess::NotRunning, WAIT_MS);
    // Exit code 0 is the probe's report that the hand-over succeeded.
    QCOMPARE(later.exitCode(), 0);

    // Without files, a later launch only brings the window back.
    app_->hide();
    // The same QProcess can be started again because the previous run was seen to end.
    later.start(QStringLiteral(INSTANCE_PROBE), {QStringLiteral("send"), runtime.path()});
    QTRY_VERIFY_WITH_TIMEOUT(app_->isVisible(), WAIT_MS);
    QTRY_VERIFY_WITH_TIMEOUT(later.state() == QProcess::NotRunning, WAIT_MS);
    // Still the two files of the first hand-over: a launch without paths adds nothing.
    QCOMPARE(queued_paths(*app_).size(), 2);
  }
};

// Creates a full application object, which the widgets in these tests need.
QTEST_MAIN(OutsideFilesTest)
#include "outside_files_test.moc"
