#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <vector>

namespace tolvane::test {

// One Notify call as the service received it.
struct ReceivedNotice {
  QString app_name;
  uint replaces_id = 0;
  QString app_icon;
  QString summary;
  QString body;
  QStringList actions;
  QVariantMap hints;
  int expire_timeout = 0;
  uint id = 0;  // the id the service answered with
};

// A small freedesktop notification service on a bus of the test's choosing: it records every
// Notify call and can send the signals a real service sends when the user acts.
class NotificationService : public QObject {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

 public:
  // Connects to the bus at `address` under its own connection (not yet owning the name).
  explicit NotificationService(const QByteArray& address);
  ~NotificationService() override;

  // Takes or gives up the well-known name org.freedesktop.Notifications.
  bool claim_name();
  void release_name();

  const std::vector<ReceivedNotice>& notices() const { return notices_; }
  void clear() { notices_.clear(); }

  // What a real service sends when the user clicks a notification or an action of it.
  void send_action_invoked(uint id, const QString& action_key);
  void send_closed(uint id);

 public Q_SLOTS:
  uint Notify(const QString& app_name, uint replaces_id, const QString& app_icon,
              const QString& summary, const QString& body, const QStringList& actions,
              const QVariantMap& hints, int expire_timeout);
  QStringList GetCapabilities();
  void CloseNotification(uint id);

 private:
  QDBusConnection bus_;
  std::vector<ReceivedNotice> notices_;
  uint next_id_ = 1;
};

}  // namespace tolvane::test
