// The whole program, launched the way a file manager launches it: the first launch stays and
// later ones hand their files over and end, also after the first was killed. Every launch
// runs in a network namespace of its own, so port 5050 is always free and reaches nothing.
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <vector>

namespace {

constexpr int WAIT_MS = 15000;

}  // namespace

class ProgramLaunchTest : public QObject {
  Q_OBJECT

 private:
  QStringList unshare_;  // unshare's options that give a launch its own network
  std::unique_ptr<QTemporaryDir> home_;
  std::unique_ptr<QTemporaryDir> runtime_;
  std::vector<std::unique_ptr<QProcess>> launches_;

  QString socket_path() const { return runtime_->filePath(QStringLiteral("tolvane.socket")); }

  // runtime: false launches without $XDG_RUNTIME_DIR, with the temp folder in runtime_.
  QProcess* launch(const QStringList& files, bool runtime = true) {
    auto process = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home_->path());
    env.remove(QStringLiteral("XDG_CONFIG_HOME"));  // the download folder comes from HOME
    env.remove(QStringLiteral("XDG_DOWNLOAD_DIR"));
    if (runtime) {
      env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_->path());
    } else {
      env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
      env.insert(QStringLiteral("TMPDIR"), runtime_->path());
    }
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process->setProcessEnvironment(env);
    process->setWorkingDirectory(home_->path());  // relative paths are taken from here
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->start(QStringLiteral("unshare"),
                   unshare_ + QStringList{QStringLiteral(TOLVANE_PROGRAM)} + files);
    launches_.push_back(std::move(process));
    return launches_.back().get();
  }

  static bool ended_with_success(QProcess* p) {
    return p->waitForFinished(WAIT_MS) && p->exitStatus() == QProcess::NormalExit &&
           p->exitCode() == 0;
  }

  // Waits until a first launch listens on the socket (a stale one refuses connections).
  bool listening() { return listening_at(socket_path()); }
  bool listening_at(const QString& path) {
    QDeadlineTimer deadline(WAIT_MS);
    while (!deadline.hasExpired()) {
      QLocalSocket probe;
      probe.connectToServer(path);
      if (probe.waitForConnected(1000)) return true;
      QTest::qWait(20);
    }
    return false;
  }

 private Q_SLOTS:
  void initTestCase() {
    for (const QString& options : {QStringLiteral("-n"), QStringLiteral("-rn")})
      if (QProcess::execute(QStringLiteral("unshare"), {options, QStringLiteral("true")}) == 0) {
        unshare_ = {options};
        return;
      }
    QSKIP("unshare cannot make a network namespace here (needs root or user namespaces)");
  }
  void init() {
    home_ = std::make_unique<QTemporaryDir>();
    runtime_ = std::make_unique<QTemporaryDir>();
    QFile file(home_->filePath(QStringLiteral("one.txt")));
    QVERIFY(file.open(QIODevice::WriteOnly));
  }
  void cleanup() {
    for (auto& p : launches_)
      if (p->state() != QProcess::NotRunning) {
        p->kill();
        p->waitForFinished(WAIT_MS);
      }
    launches_.clear();
    runtime_.reset();
    home_.reset();
  }

  void later_launches_hand_over_and_end() {
    QProcess* first = launch({QStringLiteral("one.txt")});
    QVERIFY(listening());
    QVERIFY(ended_with_success(launch({QStringLiteral("one.txt"), QStringLiteral("missing")})));
    QVERIFY(ended_with_success(launch({})));  // no files: only brings the window forward
    QCOMPARE(first->state(), QProcess::Running);
  }

  // Without $XDG_RUNTIME_DIR the launches meet in a folder of the user alone (0700) under
  // the temp folder.
  void without_runtime_folder_later_launches_still_hand_over() {
    QProcess* first = launch({}, false);
    QString folder;
    QTRY_VERIFY_WITH_TIMEOUT(
        !(folder = QDir(runtime_->path())
                       .entryInfoList({QStringLiteral("runtime-*")}, QDir::Dirs)
                       .value(0)
                       .filePath())
             .isEmpty(),
        WAIT_MS);
    QVERIFY(listening_at(folder + QStringLiteral("/tolvane.socket")));
    QCOMPARE(
        QFileInfo(folder).permissions() & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser |
                                            QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner),
        QFileDevice::Permissions());
    QVERIFY(ended_with_success(launch({QStringLiteral("one.txt")}, false)));
    QCOMPARE(first->state(), QProcess::Running);
  }

  void killed_first_launch_does_not_stop_the_next() {
    QProcess* first = launch({});
    QVERIFY(listening());
    first->kill();  // SIGKILL: nothing is cleaned up
    QVERIFY(first->waitForFinished(WAIT_MS));
    QVERIFY(QFile::exists(socket_path()));  // left behind, and no one listens on it
    QLocalSocket stale;
    stale.connectToServer(socket_path());
    QVERIFY(!stale.waitForConnected(1000));

    QProcess* next = launch({});
    QVERIFY(listening());
    QVERIFY(ended_with_success(launch({QStringLiteral("one.txt")})));
    QCOMPARE(next->state(), QProcess::Running);
  }
};

QTEST_GUILESS_MAIN(ProgramLaunchTest)
#include "program_launch_test.moc"
