/*
 * Plays the desktop's notification service over a D-Bus connection of its own. The object is
 * exported on construction, but clients find it by the well-known name only after claim_name().
 * Notify stores each call with a fresh id, which a test then passes to the send functions to
 * imitate the user's action.
 */
#include "tests/desktop/support/notification_service.h"

#include <QDBusMessage>

namespace tolvane::test {
namespace {

const QString NAME = QStringLiteral("org.freedesktop.Notifications");
const QString PATH = QStringLiteral("/org/freedesktop/Notifications");

}  // namespace

// The connection name keeps this apart from the process's shared session bus connection; Qt hands
// out the same connection again for a name already in use.
NotificationService::NotificationService(const QByteArray& address)
    : bus_(QDBusConnection::connectToBus(QString::fromLatin1(address),
                                         QStringLiteral("tolvane-test-notifications"))) {
  bus_.registerObject(PATH, this, QDBusConnection::ExportAllSlots);
}

NotificationService::~NotificationService() {
  bus_.unregisterObject(PATH);
  QDBusConnection::disconnectFromBus(QStringLiteral("tolvane-test-notifications"));
}

bool NotificationService::claim_name() { return bus_.registerService(NAME); }

void NotificationService::release_name() { bus_.unregisterService(NAME); }

void NotificationService::send_action_invoked(uint id, const QString& action_key) {
  // The name serves as the interface too, as the notification specification has it.
  QDBusMessage signal = QDBusMessage::createSignal(PATH, NAME, QStringLiteral("ActionInvoked"));
  signal << id << action_key;
  bus_.send(signal);
}

void NotificationService::send_closed(uint id) {
  QDBusMessage signal =
      QDBusMessage::createSignal(PATH, NAME, QStringLiteral("NotificationClosed"));
  signal << id << uint(2);  // 2: dismissed by the user
  bus_.send(signal);
}

uint NotificationService::Notify(const QString& app_name, uint replaces_id, const QString& app_icon,
                                 const QString& summary, const QString& body,
                                 const QStringList& actions, const QVariantMap& hints,
                                 int expire_timeout) {
  // Ids count up from 1, as 0 is not a valid id. replaces_id is only recorded: a second call that
  // replaces 1 still gets 2.
  const uint id = next_id_++;
  notices_.push_back(ReceivedNotice{app_name, replaces_id, app_icon, summary, body, actions, hints,
                                    expire_timeout, id});
  return id;
}

QStringList NotificationService::GetCapabilities() {
  return {QStringLiteral("actions"), QStringLiteral("body")};
}

void NotificationService::CloseNotification(uint id) { send_closed(id); }

}  // namespace tolvane::test
