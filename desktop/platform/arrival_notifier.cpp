#include "desktop/platform/arrival_notifier.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QStringList>
#include <QVariantMap>
#include <utility>

#include "core/fmt_size.h"
#include "desktop/single_line.h"
#include "desktop/text_preview.h"
#include "desktop/web_link.h"

namespace tolvane {
namespace {

const QString SERVICE = QStringLiteral("org.freedesktop.Notifications");
const QString PATH = QStringLiteral("/org/freedesktop/Notifications");
const QString INTERFACE = QStringLiteral("org.freedesktop.Notifications");
const QString DEFAULT_ACTION = QStringLiteral("default");
const QString LINK_ACTION = QStringLiteral("open-link");
constexpr qsizetype NOTICE_PREVIEW_CHARS = 120;

const QString THEME_ICON = QStringLiteral("tolvane");  // also the menu entry's name

// The icon by its theme name once installed, so the service picks the size it shows; from a
// build tree, the icon file beside the program.
QString notice_icon(const std::filesystem::path& path) {
  if (QIcon::hasThemeIcon(THEME_ICON)) return THEME_ICON;
  const QString local = QFile::decodeName(QByteArray(path.c_str()));
  // With no usable file the icon argument of the notice stays empty.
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
      bus_(std::move(bus)) {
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
  if (!text.isEmpty()) send(text, QString(), false, QUrl());
}

void ArrivalNotifier::notify_text(const QString& text) {
  if (window_ && window_->isActiveWindow()) return;
  // The body is markup to some services: the preview goes in with its marks escaped.
  send(tr("Text from phone \u2014 copied to the clipboard"),
       text_preview(text, NOTICE_PREVIEW_CHARS).toHtmlEscaped(), true, web_link(text));
}

QString ArrivalNotifier::notice_text(const std::vector<TransferEvent>& uploads) {
  if (uploads.empty()) return {};
  if (uploads.size() == 1)
    return tr("Received %1 (%2)")
        .arg(single_line(QString::fromStdString(uploads[0].name)),
             QString::fromStdString(fmt_size(uploads[0].size)));
  return tr("Received %n files", nullptr, static_cast<int>(uploads.size()));
}

void ArrivalNotifier::send(const QString& summary, const QString& body, bool text_notice,
                           const QUrl& link) {
  if (!bus_.isConnected()) return;
  QDBusMessage call =
      QDBusMessage::createMethodCall(SERVICE, PATH, INTERFACE, QStringLiteral("Notify"));
  // A text's notice opens no folder: its one action is the link, when it is one.
  QStringList actions;
  if (!text_notice) actions << DEFAULT_ACTION << tr("Open Received Folder");
  if (link.isValid()) actions << LINK_ACTION << tr("Open Link");
  const QVariantMap hints{
      {QStringLiteral("category"),
       text_notice ? QStringLiteral("transfer") : QStringLiteral("transfer.complete")},
      {QStringLiteral("desktop-entry"), THEME_ICON}};
  call << QStringLiteral("Tolvane") << uint(0) << icon_ << summary << body << actions << hints
       << int(-1);
  // No service on the bus answers with an error, which is dropped: the notice is optional.
  auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call), this);
  connect(watcher, &QDBusPendingCallWatcher::finished, this,
          [this, text_notice, link](QDBusPendingCallWatcher* w) {
            const QDBusPendingReply<uint> reply = *w;
            if (!reply.isError()) {
              shown_.insert(reply.value());
              if (text_notice) links_.insert(reply.value(), link);
            }
            w->deleteLater();
          });
}

void ArrivalNotifier::on_action_invoked(uint id, const QString& action_key) {
  // The service tells every client of every notification's actions: only ours count.
  if (!shown_.contains(id)) return;
  if (links_.contains(id)) {
    const QUrl link = links_.value(id);
    if (action_key == LINK_ACTION && link.isValid()) Q_EMIT open_requested(link);
    return;
  }
  if (action_key != DEFAULT_ACTION) return;
  Q_EMIT open_requested(QUrl::fromLocalFile(QFile::decodeName(QByteArray(folder_.c_str()))));
}

void ArrivalNotifier::on_notification_closed(uint id, uint) {
  shown_.remove(id);
  links_.remove(id);
}

}  // namespace tolvane
