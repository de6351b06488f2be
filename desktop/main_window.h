#pragma once

#include <QImage>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <cstdint>

#include "desktop/cards/transfer_rates.h"
#include "desktop/desktop_settings.h"

class QCloseEvent;
class QScrollArea;
class QShowEvent;

namespace tolvane {

class AddressWatch;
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
             HttpServer& server, QWidget* parent = nullptr);

  const QString& url() const { return url_; }  // settings.url
  // What the connect card shows: url(), and with a private link "/k/" and its key after it.
  const QString& link_url() const { return link_url_; }
  // The 64 x 64 window icon; null when the icon file exists but did not decode.
  const QImage& icon() const { return icon_; }

  // Files from outside the file dialog (the command line, a later launch, a drop) join the
  // share queue in order; a folder, a missing or unreadable path gets a log line instead.
  void queue_outside_files(const QStringList& paths);
  // Writes one line to the transfer log.
  void log(const QString& msg);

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
  void mark_ready();
  void watch_listener();
  // Tries the listener again, on port (the card's "Try again" passes the current one).
  void retry_listener(std::uint16_t port);
  // The connect card and, once marked ready, the status say what the listener does now.
  void show_listener_state(bool log_it);
  void set_url(const QString& address, std::uint16_t port);
  // The LAN addresses are now `addresses` (best first; none without a network): the URL takes
  // the user's choice for this set, else the best, and the card and the status follow.
  void follow_addresses(const QStringList& addresses, bool log_it);
  // The card's URL box picked url.
  void choose_url(const QString& url);
  QStringList choice_urls() const;
  void poll();

  const DesktopSettings settings_;
  ShareRegistry& shares_;
  TransferEvents& events_;
  HttpServer& server_;

  QString address_;            // the LAN address in url_; empty without a network
  QStringList lan_addresses_;  // every LAN address now, best first
  // The address the user picked, by the set of addresses it was picked among (sorted, joined).
  QMap<QString, QString> chosen_addresses_;
  AddressWatch* address_watch_ = nullptr;
  std::uint16_t port_;  // the port in url_: settings.port, or the one the user chose after it
  bool ready_marked_ = false;
  bool fitted_on_show_ = false;
  QString url_;
  QString link_url_;
  bool running_ = true;  // until the window is closed: no poll arms another after it
  QImage icon_;

  NavBar* nav_bar_ = nullptr;
  QScrollArea* body_scroll_ = nullptr;
  ConnectCard* connect_card_ = nullptr;
  ShareCard* share_card_ = nullptr;
  LogCard* log_card_ = nullptr;
  ArrivalNotifier* arrivals_ = nullptr;  // desktop notices of files received
  TransferRates rates_;                  // of the transfers in flight, from poll to poll
};

}  // namespace tolvane
