// One window per user: later launches hand their paths over through the runtime folder's
// socket; a crashed or stale first launch does not block the next; unsafe folders are refused.
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <cstring>
#include <memory>

#include "desktop/platform/single_instance.h"

using tolvane::SingleInstance;
using Role = SingleInstance::Role;

namespace {

// Tests how launches that share a runtime folder settle which is first and how later ones pass on
// paths, a token and a text. Usually a SingleInstance in this process claims the folder, a probe
// process plays the later launch, and signal spies record what arrives. The instance answers only
// while the event loop runs, so such probes are awaited with finish and not with a blocking call.
// Other tests prepare the folder by hand with a dead socket, a held lock, raw messages or
// unsuitable permissions.
constexpr int WAIT_MS = 10000;

// A socket file that no one listens on, as a killed launch leaves it.
void leave_dead_socket(const QString& path) {
  // The file appears with bind and outlives the descriptor. As listen is never called, a
  // connection to it is refused.
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  // Zeroing matters: memcpy copies the name without a terminator, and the zero bytes after it end
  // the string. The path must be shorter than sun_path.
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  const QByteArray name = QFile::encodeName(path);
  std::memcpy(addr.sun_path, name.constData(), static_cast<std::size_t>(name.size()));
  QVERIFY(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0);
  ::close(fd);
}

}  // namespace

class SingleInstanceTest : public QObject {
  Q_OBJECT

 private:
  // Renewed for each test and data row, so no lock or socket carries over.
  std::unique_ptr<QTemporaryDir> runtime_;  // made 0700, as a runtime folder is

  QString folder() const { return runtime_->path(); }

  // Starts a probe launch; the caller spins the event loop while it runs.
  std::unique_ptr<QProcess> launch(const QStringList& args, const QString& token = {}) {
    auto process = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Set even when empty, so that a token in the environment of the test run itself never reaches
    // the probe.
    env.insert(QStringLiteral("XDG_ACTIVATION_TOKEN"), token);
    process->setProcessEnvironment(env);
    // The probe's error text goes to the test output, while its standard output stays readable
    // here for the role line of serve.
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process->start(QStringLiteral(INSTANCE_PROBE), args);
    return process;
  }

  // Runs the event loop until process ends; its exit code, or -1 when it did not end.
  static int finish(QProcess& process) {
    // Polls with qWait because that runs the event loop, and the first instance in this process
    // must answer before the probe can end.
    QDeadlineTimer deadline(WAIT_MS);
    while (process.state() != QProcess::NotRunning && !deadline.hasExpired()) QTest::qWait(10);
    if (process.state() != QProcess::NotRunning) return -1;
    // A crash also gives -1, so it cannot be mistaken for one of the probe's own exit codes.
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
  }

 private Q_SLOTS:
  void init() {
    runtime_ = std::make_unique<QTemporaryDir>();
    QVERIFY(runtime_->isValid());
  }
  void cleanup() { runtime_.reset(); }

  void later_launch_hands_over_its_paths_data() {
    QTest::addColumn<QStringList>("paths");
    QTest::addColumn<QString>("token");
    QTest::newRow("two files, in order")
        << QStringList{QStringLiteral("/b/second.txt"), QStringLiteral("/a/first.txt")}
        << QStringLiteral("activation-1");
    QTest::newRow("no files: only brought to the front") << QStringList{} << QString();
    // Spaces, a line feed, non-ASCII and an empty argument all arrive as they were given.
    QTest::newRow("awkward names")
        << QStringList{QStringLiteral("/p/a b\nc.txt"),
                       QStringLiteral("/p/\u00e9t\u00e9 \U0001F4F7.jpg"), QString()}
        << QString();
  }
  // Sends each row through a real second process and expects exactly one signal with the same
  // paths in the same order. An empty list must still be signalled, as it asks for the window to
  // come to the front.
  void later_launch_hands_over_its_paths() {
    QFETCH(QStringList, paths);
    QFETCH(QString, token);
    SingleInstance first(folder());
    // Claimed before the launch, so that the probe finds the folder taken and takes the later
    // role.
    QCOMPARE(first.claim(), Role::Primary);
    QSignalSpy handed(&first, &SingleInstance::handed_over);

    auto later = launch(QStringList{QStringLiteral("send"), folder()} + paths, token);
    QCOMPARE(finish(*later), 0);
    QTRY_COMPARE_WITH_TIMEOUT(handed.count(), 1, WAIT_MS);
    QCOMPARE(handed.at(0).at(0).toStringList(), paths);
    QCOMPARE(handed.at(0).at(1).toString(), token);

    // The socket is the user's alone.
    struct stat st {};
    QCOMPARE(::stat(QFile::encodeName(first.socket_path()).constData(), &st), 0);
    QVERIFY(S_ISSOCK(st.st_mode));
    // 077 selects the bits of group and others. Mode 0600 gives 0 and passes; 0755 would give 055
    // and fail.
    QCOMPARE(st.st_mode & 077, 0u);
  }

  // A text travels whole, beside the paths and the token; a launch without one hands none.
  void later_launch_hands_over_a_text() {
    SingleInstance first(folder());
    QCOMPARE(first.claim(), Role::Primary);
    QSignalSpy handed(&first, &SingleInstance::handed_over);
    QSignalSpy texts(&first, &SingleInstance::text_handed_over);
    // Ends with the marker that opens a message, to show that the content is not read as a new
    // header. The tab, line feeds and the character outside the 16-bit range check that nothing is
    // trimmed or cut.
    const QString text = QStringLiteral("line 1\n\tcode 4711 \u2713 \U0001F4E1\nTOLVANE1");
    auto later = launch({QStringLiteral("send-text"), folder(), text, QStringLiteral("/a.txt")},
                        QStringLiteral("token-7"));
    QCOMPARE(finish(*later), 0);
    QTRY_COMPARE_WITH_TIMEOUT(texts.count(), 1, WAIT_MS);
    QCOMPARE(texts.at(0).at(0).toString(), text);
    // Checked without waiting: once the text has arrived, the paths must have been signalled too.
    QCOMPARE(handed.count(), 1);
    QCOMPARE(handed.at(0).at(0).toStringList(), QStringList{QStringLiteral("/a.txt")});
    QCOMPARE(handed.at(0).at(1).toString(), QStringLiteral("token-7"));

    auto plain = launch({QStringLiteral("send"), folder(), QStringLiteral("/b.txt")});
    QCOMPARE(finish(*plain), 0);
    QTRY_COMPARE_WITH_TIMEOUT(handed.count(), 2, WAIT_MS);
    // The second launch had no text, so the text signal must not fire again, not even with an
    // empty string.
    QCOMPARE(texts.count(), 1);
  }

  void killed_first_launch_does_not_block_the_next() {
    auto crashed = launch({QStringLiteral("serve"), folder()});
    // The probe prints its role after claiming, so from here on its lock and socket are in place.
    // A blocking wait is fine, since this process has no part in the claim.
    QVERIFY(crashed->waitForReadyRead(WAIT_MS));
    QCOMPARE(crashed->readLine().trimmed(), QByteArray("primary"));
    ::kill(static_cast<pid_t>(crashed->processId()), SIGKILL);
    // The kernel drops a process's locks when it ends, so the next claim must not start before
    // that.
    QVERIFY(crashed->waitForFinished(WAIT_MS));

    SingleInstance next(folder());
    QVERIFY(QFile::exists(next.socket_path()));  // left behind by the killed launch
    QCOMPARE(next.claim(), Role::Primary);
    QSignalSpy handed(&next, &SingleInstance::handed_over);
    // Being Primary is not enough; a real hand-over shows that the leftover socket was replaced by
    // one that is listened on.
    auto later = launch({QStringLiteral("send"), folder(), QStringLiteral("/f.txt")});
    QCOMPARE(finish(*later), 0);
    QTRY_COMPARE_WITH_TIMEOUT(handed.count(), 1, WAIT_MS);
    QCOMPARE(handed.at(0).at(0).toStringList(), QStringList{QStringLiteral("/f.txt")});
  }

  // Neither file proves that a launch is alive: the lock file exists but is not locked, and the
  // socket has no listener. The claim must succeed despite both.
  void stale_socket_without_a_lock_holder_is_replaced() {
    leave_dead_socket(folder() + QStringLiteral("/tolvane.socket"));
    QFile lock(folder() + QStringLiteral("/tolvane.lock"));  // a lock file no one holds
    QVERIFY(lock.open(QIODevice::WriteOnly));
    lock.close();

    SingleInstance first(folder());
    QCOMPARE(first.claim(), Role::Primary);
    QSignalSpy handed(&first, &SingleInstance::handed_over);
    // Sent without paths, as the signal alone shows that the new socket works.
    auto later = launch({QStringLiteral("send"), folder()});
    QCOMPARE(finish(*later), 0);
    QTRY_COMPARE_WITH_TIMEOUT(handed.count(), 1, WAIT_MS);
  }

  void first_launch_that_does_not_answer_fails_the_hand_over() {
    // The lock is held but nothing listens: the later launch gives up and says so.
    const int fd = ::open(QFile::encodeName(folder() + QStringLiteral("/tolvane.lock")).constData(),
                          O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    QVERIFY(fd >= 0);
    // Stands in for a first launch that hangs. The lock belongs to this process's open file, and
    // O_CLOEXEC keeps the probe from inheriting it, so the probe finds it taken.
    QCOMPARE(::flock(fd, LOCK_EX | LOCK_NB), 0);
    auto later = launch({QStringLiteral("send"), folder(), QStringLiteral("/f.txt")});
    // 3 means that the probe saw another launch but could not reach it. It must give up within
    // WAIT_MS, or finish returns -1.
    QCOMPARE(finish(*later), 3);
    ::close(fd);
  }

  // A message starts with an eight-byte marker and a four-byte big-endian length, followed by the
  // payload. Each message here breaks one rule of that layout and must end in a closed connection
  // without a reply or a signal.
  void malformed_messages_are_dropped() {
    SingleInstance first(folder());
    QCOMPARE(first.claim(), Role::Primary);
    QSignalSpy handed(&first, &SingleInstance::handed_over);
    QByteArray oversized("TOLVANE1");
    // Announces almost 4 GiB and sends none of it, so it has to be refused from the header and not
    // by waiting for the rest.
    const quint32 huge = qToBigEndian<quint32>(0xffffffffu);
    oversized.append(reinterpret_cast<const char*>(&huge), sizeof huge);
    // The length of zero is consistent, so only the marker can be the reason for refusal.
    const QByteArray wrong_magic = QByteArray("GARBAGE!") + QByteArray(4, '\0');
    QByteArray too_long("TOLVANE1");
    too_long.append(QByteArray(4, '\0')).append("extra");  // more than its length says
    // A text whose length runs past the payload.
    QByteArray text_past_end("TOLVANE2");
    // Six is the true payload size: four bytes for the text length plus the two of "ab". The inner
    // length claims 100 bytes where 2 remain, so the outer length check alone does not catch it.
    const quint32 six = qToBigEndian<quint32>(6u);
    const quint32 hundred = qToBigEndian<quint32>(100u);
    text_past_end.append(reinterpret_cast<const char*>(&six), sizeof six)
        .append(reinterpret_cast<const char*>(&hundred), sizeof hundred)
        .append("ab");
    for (const QByteArray& message : {oversized, wrong_magic, too_long, text_past_end}) {
      QLocalSocket socket;
      socket.connectToServer(first.socket_path());
      QVERIFY(socket.waitForConnected(WAIT_MS));
      socket.write(message);
      QVERIFY(socket.waitForBytesWritten(WAIT_MS));
      // Runs the event loop until the first instance hangs up, which is how a refusal shows on the
      // sender's side.
      QTRY_COMPARE_WITH_TIMEOUT(socket.state(), QLocalSocket::UnconnectedState, WAIT_MS);
      QCOMPARE(socket.bytesAvailable(), 0);  // no confirmation
    }
    QCOMPARE(handed.count(), 0);
    // A valid launch afterwards shows that the bad messages did not stop the instance from
    // listening.
    auto later = launch({QStringLiteral("send"), folder(), QStringLiteral("/still.txt")});
    QCOMPARE(finish(*later), 0);
    QTRY_COMPARE_WITH_TIMEOUT(handed.count(), 1, WAIT_MS);
  }

  void unsafe_runtime_folder_runs_alone_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("not set") << QStringLiteral("unset");
    QTest::newRow("missing") << QStringLiteral("missing");
    QTest::newRow("open to others") << QStringLiteral("open");
    QTest::newRow("someone else's") << QStringLiteral("foreign");
  }
  // Without a private folder, claim must return Alone with a reason and leave nothing on disk.
  void unsafe_runtime_folder_runs_alone() {
    QFETCH(QString, kind);
    QString path = folder();
    if (kind == QLatin1String("unset")) path.clear();
    if (kind == QLatin1String("missing")) path += QStringLiteral("/gone");
    if (kind == QLatin1String("open"))
      QVERIFY(::chmod(QFile::encodeName(path).constData(), 0777) == 0);
    if (kind == QLatin1String("foreign")) {
      // The skip ends only this row; the others run for every user.
      if (::geteuid() != 0) QSKIP("only root can give a folder to another user");
      QVERIFY(::chown(QFile::encodeName(path).constData(), 65534, 65534) == 0);
    }
    SingleInstance instance(path);
    QCOMPARE(instance.claim(), Role::Alone);
    QVERIFY(!instance.problem().isEmpty());
    // QDir::System is needed because Qt lists sockets only with it. In the "missing" row this
    // looks at the parent, so it also shows that the absent folder was not created.
    QVERIFY(
        QDir(folder()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System).isEmpty());
  }
};

// A core application is enough here: sockets, processes and signals need an event loop but no
// display.
QTEST_GUILESS_MAIN(SingleInstanceTest)
#include "single_instance_test.moc"
