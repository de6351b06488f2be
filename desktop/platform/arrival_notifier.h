#pragma once

#include <QDBusConnection>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QUrl>
#include <QWidget>
#include <filesystem>
#include <vector>

#include "server/transfer_events.h"

namespace tolvane {

// Tells the desktop user of files that phones sent while the window is not the active one: one
// desktop notification per poll through the freedesktop notification service on the session
// bus, "Received name (size)" for one file and "Received N files" for several, whose default
// action asks for the received folder to be opened. A text gets "Text from phone — copied to
// the clipboard", its first line below, and for a web link the action "Open Link". Without a
// session bus or a notification service nothing happens and nothing is reported. Calls go out
// asynchronously, so the GUI thread never waits for the bus. GUI thread only.
class ArrivalNotifier : public QObject {
  Q_OBJECT

 public:
  // `window`, whose activity counts, owns the notifier; `icon_path` may name no file. `bus` is
  // the connection to use (tests hand a private one).
  ArrivalNotifier(QWidget* window, std::filesystem::path received_folder,
                  std::filesystem::path icon_path,
                  QDBusConnection bus = QDBusConnection::sessionBus());

  // The events one poll took, oldest first; only finished uploads count.
  void notify_received(const std::vector<TransferEvent>& events);

  // The text a poll put on the clipboard (the last one that came).
  void notify_text(const QString& text);

  // The notification's text for these uploads ("" for none).
  static QString notice_text(const std::vector<TransferEvent>& uploads);

 Q_SIGNALS:
  // A notification's default action asks for the received folder (as a file URL), its
  // "Open Link" for the link; the window opens it.
  void open_requested(const QUrl& url);

 private Q_SLOTS:
  void on_action_invoked(uint id, const QString& action_key);
  void on_notification_closed(uint id, uint reason);

 private:
  // Shows a notification of files, or of a text (`text_notice`), whose "Open Link" action
  // opens `link` when that is valid.
  void send(const QString& summary, const QString& body, bool text_notice, const QUrl& link);

  QPointer<QWidget> window_;
  const std::filesystem::path folder_;
  const QString icon_;  // the theme's icon name, else the icon file as a file URL, or ""
  QDBusConnection bus_;
  QSet<uint> shown_;         // ids of this program's notifications that the service still shows
  QHash<uint, QUrl> links_;  // each shown text notification's link (invalid: none)
};

}  // namespace tolvane
