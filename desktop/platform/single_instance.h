#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <optional>

class QLocalServer;
class QLocalSocket;

namespace tolvane {

// One running Tolvane per user. The first launch takes a lock in the user's runtime folder
// and listens on a local socket beside it; a later launch finds the lock taken, hands its
// paths over through the socket and ends. The lock is an flock(2) that the kernel drops when
// its holder dies, so after a crash the next launch takes it and replaces the stale socket.
// Only the user reaches either: the folder must be the user's own and closed to everyone
// else, and the socket is made for the user alone. GUI thread only (the socket's signals run
// on the event loop).
class SingleInstance : public QObject {
  Q_OBJECT

 public:
  enum class Role {
    Primary,    // this launch holds the lock and takes later launches' paths
    Secondary,  // another launch holds it: hand_over, then end
    Alone,      // no usable runtime folder or socket: run without taking other launches
  };

  // runtime_folder: the user's runtime folder ($XDG_RUNTIME_DIR); empty when it is not set.
  explicit SingleInstance(QString runtime_folder, QObject* parent = nullptr);
  ~SingleInstance() override;
  SingleInstance(const SingleInstance&) = delete;
  SingleInstance& operator=(const SingleInstance&) = delete;

  // Decides this launch's role, once. For Alone, problem() says why.
  Role claim();

  // Secondary only: gives paths (in order; may be empty), the launch's activation token (may
  // be empty) and a text to share, if any, to the running instance and waits until it has
  // taken them, 5 s at most. False on failure, with problem() saying why.
  bool hand_over(const QStringList& paths, const QString& activation_token,
                 const std::optional<QString>& text = std::nullopt);

  QString problem() const { return problem_; }
  QString socket_path() const;

 Q_SIGNALS:
  // Primary: a later launch handed these paths (in its order) and its activation token over.
  void handed_over(const QStringList& paths, const QString& activation_token);
  // Primary: the later launch also handed this text over to share (after handed_over).
  void text_handed_over(const QString& text);

 private:
  bool runtime_folder_is_private();
  void listen();
  void accept_launches();
  void read_launch(QLocalSocket* socket, QByteArray& received);

  const QString folder_;
  QString problem_;
  int lock_fd_ = -1;  // held open for the life of the primary: the lock lives as long as it
  QLocalServer* server_ = nullptr;
};

}  // namespace tolvane
