#pragma once

#include <QImage>
#include <QString>
#include <QStringList>
#include <QWidget>

#include "desktop/desktop_settings.h"

class QCloseEvent;

namespace tolvane {

class ArrivalNotifier;
class ConnectCard;
class HttpServer;
class LogCard;
class NavBar;
class ShareCard;
class ShareRegistry;
class TransferEvents;

// The main window: the navigation bar over two columns of cards. It puts the cards together,
// marks the server live after 1400 ms (or shows why it is not serving, from the server's
// state) and polls the transfer events every 800 ms into the log. It starts no thread: the
// program starts the server. GUI thread only; a QApplication must exist. The stores and the
// server must outlive the window (the program never destroys them); the window deletes itself
// when closed.
class MainWindow : public QWidget {
  Q_OBJECT

 public:
  MainWindow(DesktopSettings settings, ShareRegistry& shares, TransferEvents& events,
             const HttpServer& server, QWidget* parent = nullptr);

  const QString& url() const { return url_; }  // settings.url
  // What the connect card shows: url(), and with a private link "/k/" and its key after it.
  const QString& link_url() const { return link_url_; }
  // The 64 x 64 window icon; null when the icon file exists but did not decode.
  const QImage& icon() const { return icon_; }

  // Files from outside the file dialog (the command line, a later launch, a drop) join the
  // share queue in order (a folder as one entry); a missing or unreadable path gets a log line
  // instead.
  void queue_outside_files(const QStringList& paths);
  // Writes one line to the transfer log.
  void log(const QString& msg);

 protected:
  // The close hook: stops the poll, then lets the window close and be destroyed.
  void closeEvent(QCloseEvent* event) override;

 private:
  void set_icon();
  void setup_theme();
  // Return on buttons, the focus ring, Ctrl+O for "Choose Files" and Ctrl+Q to close.
  void set_up_keyboard();
  void build();
  void build_columns(QWidget* body);
  void mark_ready();
  void watch_listener();
  void poll();

  const DesktopSettings settings_;
  ShareRegistry& shares_;
  TransferEvents& events_;
  const HttpServer& server_;

  QString url_;
  QString link_url_;
  bool running_ = true;  // until the window is closed: no poll arms another after it
  QImage icon_;

  NavBar* nav_bar_ = nullptr;
  ConnectCard* connect_card_ = nullptr;
  ShareCard* share_card_ = nullptr;
  LogCard* log_card_ = nullptr;
  ArrivalNotifier* arrivals_ = nullptr;  // desktop notices of files received
};

}  // namespace tolvane
