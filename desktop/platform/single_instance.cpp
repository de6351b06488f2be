#include "desktop/platform/single_instance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>
#include <QTimer>
#include <QtEndian>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>
#include <utility>

namespace tolvane {
namespace {

// A launch's message: MAGIC, the payload's length (32 bits, big-endian), then the payload:
// the activation token, and a NUL before each path in the file system's encoding. No path
// holds a NUL, so the fields split back unambiguously. A launch with a text to share sends
// TEXT_MAGIC instead, and its payload starts with the text's length (32 bits, big-endian) and
// the text in UTF-8, which may hold anything. The primary answers ACK once it has them.
constexpr char MAGIC[] = "TOLVANE1";
constexpr char TEXT_MAGIC[] = "TOLVANE2";
constexpr qsizetype MAGIC_SIZE = sizeof MAGIC - 1;
static_assert(sizeof TEXT_MAGIC == sizeof MAGIC);
constexpr qsizetype HEADER_SIZE = MAGIC_SIZE + 4;
constexpr quint32 MAX_PAYLOAD = 16u << 20;  // some ten thousand long paths
constexpr char ACK = 'k';
constexpr qint64 HAND_OVER_MS = 5000;
constexpr int RETRY_MS = 50;
constexpr int LAUNCH_TIMEOUT_MS = 10000;  // a launch that sends nothing whole is cut off

QString os_error(int err) { return QString::fromLocal8Bit(std::strerror(err)); }

void drop_launch(QLocalSocket* socket) {
  socket->abort();
  socket->deleteLater();
}

}  // namespace

SingleInstance::SingleInstance(QString runtime_folder, QObject* parent)
    : QObject(parent), folder_(std::move(runtime_folder)) {}

SingleInstance::~SingleInstance() {
  delete server_;  // removes the socket while the lock is still held
  if (lock_fd_ >= 0) ::close(lock_fd_);
}

QString SingleInstance::socket_path() const { return folder_ + QStringLiteral("/tolvane.socket"); }

SingleInstance::Role SingleInstance::claim() {
  if (folder_.isEmpty()) {
    problem_ = tr("$XDG_RUNTIME_DIR is not set");
    return Role::Alone;
  }
  if (!runtime_folder_is_private()) return Role::Alone;

  const QByteArray lock_path = QFile::encodeName(folder_ + QStringLiteral("/tolvane.lock"));
  lock_fd_ = ::open(lock_path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (lock_fd_ < 0) {
    problem_ = tr("cannot open %1: %2").arg(QFile::decodeName(lock_path), os_error(errno));
    return Role::Alone;
  }
  int rc;
  do rc = ::flock(lock_fd_, LOCK_EX | LOCK_NB);
  while (rc != 0 && errno == EINTR);
  if (rc != 0) {
    const int err = errno;
    ::close(lock_fd_);
    lock_fd_ = -1;
    if (err == EWOULDBLOCK) return Role::Secondary;
    problem_ = tr("cannot lock %1: %2").arg(QFile::decodeName(lock_path), os_error(err));
    return Role::Alone;
  }
  listen();
  return server_ ? Role::Primary : Role::Alone;
}

bool SingleInstance::runtime_folder_is_private() {
  struct stat st {};
  if (::stat(QFile::encodeName(folder_).constData(), &st) != 0) {
    problem_ = folder_ + QStringLiteral(": ") + os_error(errno);
    return false;
  }
  if (!S_ISDIR(st.st_mode) || st.st_uid != ::geteuid() || (st.st_mode & 077) != 0) {
    problem_ = tr("%1 is not a folder of this user alone").arg(folder_);
    return false;
  }
  return true;
}

void SingleInstance::listen() {
  server_ = new QLocalServer(this);
  server_->setSocketOptions(QLocalServer::UserAccessOption);
  // The lock is ours, so a socket already there was left by a launch that died.
  QLocalServer::removeServer(socket_path());
  if (!server_->listen(socket_path())) {
    problem_ = socket_path() + QStringLiteral(": ") + server_->errorString();
    delete server_;
    server_ = nullptr;
    // Unlocked again: a later launch then opens a window of its own instead of waiting on
    // a socket that is not there.
    ::close(lock_fd_);
    // Keeps the destructor from closing the same number again, which may by then belong to another
    // open file.
    lock_fd_ = -1;
    return;
  }
  connect(server_, &QLocalServer::newConnection, this, &SingleInstance::accept_launches);
}

void SingleInstance::accept_launches() {
  while (QLocalSocket* socket = server_->nextPendingConnection()) {
    // The buffer is owned by the readyRead connection's lambda, so it lasts across partial reads
    // and goes with the socket.
    auto received = std::make_shared<QByteArray>();
    connect(socket, &QLocalSocket::readyRead, socket,
            [this, socket, received] { read_launch(socket, *received); });
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    // Counts from acceptance and is not restarted by arriving data; with the socket as context, it
    // never fires once the socket is deleted.
    QTimer::singleShot(LAUNCH_TIMEOUT_MS, socket, [socket] { drop_launch(socket); });
  }
}

void SingleInstance::read_launch(QLocalSocket* socket, QByteArray& received) {
  received += socket->readAll();
  if (received.size() < HEADER_SIZE) return;
  const bool with_text = received.startsWith(QByteArrayView(TEXT_MAGIC, MAGIC_SIZE));
  if (!with_text && !received.startsWith(QByteArrayView(MAGIC, MAGIC_SIZE)))
    return drop_launch(socket);
  const auto length = qFromBigEndian<quint32>(received.constData() + MAGIC_SIZE);
  if (length > MAX_PAYLOAD) return drop_launch(socket);
  const qsizetype whole = HEADER_SIZE + static_cast<qsizetype>(length);
  if (received.size() < whole) return;
  if (received.size() > whole) return drop_launch(socket);

  QByteArray payload = received.mid(HEADER_SIZE);
  std::optional<QString> text;
  if (with_text) {
    if (payload.size() < 4) return drop_launch(socket);
    const auto text_length = qFromBigEndian<quint32>(payload.constData());
    if (text_length > static_cast<quint32>(payload.size() - 4)) return drop_launch(socket);
    text = QString::fromUtf8(payload.mid(4, text_length));
    payload.remove(0, 4 + static_cast<qsizetype>(text_length));
  }
  const QList<QByteArray> fields = payload.split('\0');
  const QString token = QString::fromUtf8(fields.front());
  QStringList paths;
  for (qsizetype i = 1; i < fields.size(); ++i) paths.push_back(QFile::decodeName(fields[i]));
  received.clear();
  socket->write(&ACK, 1);
  socket->flush();
  socket->disconnectFromServer();
  Q_EMIT handed_over(paths, token);
  if (text) Q_EMIT text_handed_over(*text);
}

bool SingleInstance::hand_over(const QStringList& paths, const QString& activation_token,
                               const std::optional<QString>& text) {
  QByteArray payload;
  if (text) {
    const QByteArray bytes = text->toUtf8();
    const quint32 text_length = qToBigEndian(static_cast<quint32>(bytes.size()));
    payload.append(reinterpret_cast<const char*>(&text_length), sizeof text_length);
    payload += bytes;
  }
  payload += activation_token.toUtf8();
  for (const QString& path : paths) {
    payload += '\0';
    payload += QFile::encodeName(path);
  }
  if (payload.size() > static_cast<qsizetype>(MAX_PAYLOAD)) {
    problem_ = tr("too many paths to hand over at once");
    return false;
  }
  QByteArray message(text ? TEXT_MAGIC : MAGIC, MAGIC_SIZE);
  const quint32 length = qToBigEndian(static_cast<quint32>(payload.size()));
  message.append(reinterpret_cast<const char*>(&length), sizeof length);
  message += payload;

  QElapsedTimer clock;
  clock.start();
  const auto remaining = [&clock] {
    return static_cast<int>(std::max<qint64>(1, HAND_OVER_MS - clock.elapsed()));
  };
  const auto fail = [this](const QString& why) {
    problem_ = why;
    return false;
  };
  QLocalSocket socket;
  // The running launch may hold the lock a moment before it listens.
  for (;;) {
    socket.connectToServer(socket_path());
    if (socket.waitForConnected(remaining())) break;
    if (clock.elapsed() >= HAND_OVER_MS)
      return fail(tr("nothing answers at %1 (%2)").arg(socket_path(), socket.errorString()));
    QThread::msleep(RETRY_MS);
  }
  socket.write(message);
  while (socket.bytesToWrite() > 0)
    if (!socket.waitForBytesWritten(remaining())) return fail(socket.errorString());
  while (socket.bytesAvailable() < 1)
    if (!socket.waitForReadyRead(remaining()))
      return fail(tr("the running Tolvane did not confirm: %1").arg(socket.errorString()));
  char answer = 0;
  if (socket.read(&answer, 1) != 1 || answer != ACK)
    return fail(tr("the running Tolvane gave an unexpected answer"));
  return true;
}

}  // namespace tolvane
