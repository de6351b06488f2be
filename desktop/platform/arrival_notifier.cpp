#include "desktop/platform/arrival_notifier.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QStringList>
#include <QVariantMap>
#include <utility>

#include "core/fmt_size.h"
#include "desktop/single_line.h"

namespace tolvane {
namespace {

const QString SERVICE = QStringLiteral("org.freedesktop.Notifications");
const QString PATH = QStringLiteral("/org/freedesktop/Notifications");
const QString INTERFACE = QStringLiteral("org.freedesktop.Notifications");
const QString DEFAULT_ACTION = QStringLiteral("default");

const QString THEME_ICON = QStringLiteral("tolvane");  // also the menu entry's name

// The icon by its theme name once installed, so the service picks the size it shows; from a
// build tree, the icon file beside the program.
QString notice_icon(const std::filesystem::path& path) {
  if (QIcon::hasThemeIcon(THEME_ICON)) return THEME_ICON;
  const QString local = QFile::decodeName(QByteArray(path.c_str()));
  if (local.isEmpty() || !QFileInfo(local).isFile()) return {};
  return QUrl::fromLocalFile(local).toString();
}

}  // namespace

ArrivalNotifier::ArrivalNotifier(QWidget* window, std::filesystem::path received_folder,
                                 std::filesystem::path icon_path, QDBusConnection bus)
    : QObject(window),
      window_(window),
      folder_(std::move(received_folder)),
      icon_(notice_icon(icon_path)),
      bus_(std::move(bus)),
      open_folder_([](const QUrl& url) { QDesktopServices::openUrl(url); }) {
  if (!bus_.isConnected()) return;
  bus_.connect(SERVICE, PATH, INTERFACE, QStringLiteral("ActionInvoked"), this,
               SLOT(on_action_invoked(uint, QString)));
  bus_.connect(SERVICE, PATH, INTERFACE, QStringLiteral("NotificationClosed"), this,
               SLOT(on_notification_closed(uint, uint)));
}

void ArrivalNotifier::notify_received(const std::vector<TransferEvent>& events) {
  if (window_ && window_->isActiveWindow()) return;  // the user is looking at the log
  std::vector<TransferEvent> uploads;
  for (const TransferEvent& event : events)
    if (event.direction == TransferDirection::Upload) uploads.push_back(event);
  const QString text = notice_text(uploads);
  if (!text.isEmpty()) send(text);
}

void ArrivalNotifier::set_folder_opener(std::function<void(const QUrl&)> opener) {
  open_folder_ = std::move(opener);
}

QString ArrivalNotifier::notice_text(const std::vector<TransferEvent>& uploads) {
  if (uploads.empty()) return {};
  if (uploads.size() == 1)
    return tr("Received %1 (%2)")
        .arg(single_line(QString::fromStdString(uploads[0].name)),
             QString::fromStdString(fmt_size(uploads[0].size)));
  return tr("Received %n files", nullptr, static_cast<int>(uploads.size()));
}

void ArrivalNotifier::send(const QString& summary) {
  if (!bus_.isConnected()) return;
  QDBusMessage call =
      QDBusMessage::createMethodCall(SERVICE, PATH, INTERFACE, QStringLiteral("Notify"));
  const QStringList actions{DEFAULT_ACTION, tr("Open Received Folder")};
  const QVariantMap hints{{QStringLiteral("category"), QStringLiteral("transfer.complete")},
                          {QStringLiteral("desktop-entry"), THEME_ICON}};
  call << QStringLiteral("Tolvane") << uint(0) << icon_ << summary << QString() << actions << hints
       << int(-1);
  // No service on the bus answers with an error, which is dropped: the notice is optional.
  auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call), this);
  connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* w) {
    const QDBusPendingReply<uint> reply = *w;
    if (!reply.isError()) shown_.insert(reply.value());
    w->deleteLater();
  });
}

void ArrivalNotifier::on_action_invoked(uint id, const QString& action_key) {
  // The service tells every client of every notification's actions: only ours count.
  if (!shown_.contains(id) || action_key != DEFAULT_ACTION) return;
  open_folder_(QUrl::fromLocalFile(QFile::decodeName(QByteArray(folder_.c_str()))));
}

void ArrivalNotifier::on_notification_closed(uint id, uint) { shown_.remove(id); }

}  // namespace tolvane
