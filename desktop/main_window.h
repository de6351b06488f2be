#pragma once

#include <QImage>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <cstdint>

#include "desktop/cards/transfer_rates.h"
#include "desktop/desktop_settings.h"
#include "desktop/serving_address.h"

class QCloseEvent;
class QScrollArea;
class QShowEvent;

namespace tolvane {

class AddressWatch;
class Announcer;
class ArrivalNotifier;
class ConnectCard;
class FileDropTarget;
class HttpServer;
class LogCard;
class NavBar;
class ShareCard;
class ShareRegistry;
class TextExchange;
class TransferEvents;

// The main window: the navigation bar over two columns of cards. It puts the cards together,
// marks the server live after 1400 ms (or shows why it is not serving, from the server's
// state) and polls the transfer events (and the texts phones sent) every 800 ms into the log. It starts no thread: the
// program starts the server. GUI thread only; a QApplication must exist. The stores and the
// server must outlive the window (the program never destroys them); the window deletes itself
// when closed.
class MainWindow : public QWidget {
  Q_OBJECT

 public:
  MainWindow(DesktopSettings settings, ShareRegistry& shares, TransferEvents& events,
             HttpServer& server, QWidget* parent = nullptr);

  // The server URL shown now: settings.url at first, then as the network and the port change.
  QString url() const { return serving_.url(); }
  // What the connect card shows: url(), and with a private link "/k/" and its key after it.
  QString link_url() const { return serving_.link_url(); }
  // The 64 x 64 window icon; null when the icon file exists but did not decode.
  const QImage& icon() const { return icon_; }
  // The texts of this run: the received ones, the "Texts" window.
  TextExchange& texts() const { return *texts_; }

 public Q_SLOTS:
  // Files from outside the file dialog (the command line, a later launch, a drop) join the
  // share queue in order (a folder as one entry); a missing or unreadable path gets a log line
  // instead.
  void queue_outside_files(const QStringList& paths);
  // Writes one line to the transfer log.
  void log(const QString& msg);
  // Shares a text with phones (from the dialog, a drop, the command line or a later launch)
  // and logs it; an empty or too long text gets a log line instead.
  void share_text(const QString& text);

 protected:
  // The close hook: stops the poll, then lets the window close and be destroyed.
  void closeEvent(QCloseEvent* event) override;
  // The first show fits the window to its screen again, now that its frame is known.
  void showEvent(QShowEvent* event) override;

 private:
  void set_icon();
  void setup_theme();
  // Return on buttons, the focus ring, Ctrl+O for "Choose Files" and Ctrl+Q to close.
  void set_up_keyboard();
  void build();
  // First size 920 x 720 and minimum 800 x 620, each cut to the screen's available area less
  // the window's frame.
  void fit_to_screen();
  void build_columns(QWidget* body);
  // What the cards, the drop target, the notices and the address watch tell the window, once
  // all of them exist.
  void connect_parts();
  void mark_ready();
  void watch_listener();
  // Tries the listener again, on port (the card's "Try again" passes the current one).
  void retry_listener(std::uint16_t port);
  // The connect card and, once marked ready, the status say what the listener does now.
  void show_listener_state(bool log_it);
  // Tells a screen reader the status in words when it changed; an alert for a failure.
  void announce_status(bool alert);
  // The address changed (or, with log_it false, may have): the card and the status follow.
  void show_address(bool changed, bool log_it);
  void poll();

  const DesktopSettings settings_;
  ShareRegistry& shares_;
  TransferEvents& events_;
  HttpServer& server_;

  ServingAddress serving_;  // the address and port phones use, and the URLs of them
  AddressWatch* address_watch_ = nullptr;
  bool ready_marked_ = false;
  QString announced_status_;  // the status a screen reader was last told
  bool fitted_on_show_ = false;
  bool running_ = true;  // until the window is closed: no poll arms another after it
  QImage icon_;

  NavBar* nav_bar_ = nullptr;
  QScrollArea* body_scroll_ = nullptr;
  ConnectCard* connect_card_ = nullptr;
  ShareCard* share_card_ = nullptr;
  LogCard* log_card_ = nullptr;
  ArrivalNotifier* arrivals_ = nullptr;  // desktop notices of files received
  FileDropTarget* drops_ = nullptr;      // files and texts dropped on the window
  TextExchange* texts_ = nullptr;        // texts both ways
  TransferRates rates_;                  // of the transfers in flight, from poll to poll
  Announcer* announcer_ = nullptr;       // what a screen reader is told of changes
};

}  // namespace tolvane
