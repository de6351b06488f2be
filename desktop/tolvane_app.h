#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

#include "desktop_settings.h"
#include "queue_item.h"

class QCloseEvent;
class QFrame;
class QLabel;
class QPushButton;
class QScrollArea;

namespace tolvane {

class ArrivalNotifier;
class HttpServer;
class LogBox;
class TransferState;

// The main window: it owns every widget and all desktop state for the life of the program.
// Construction also starts the listener thread and the ready and poll timers. GUI thread only;
// a QApplication must exist. The state and the server must outlive the window (the program
// never destroys them); the window deletes itself when closed.
class TolvaneApp : public QWidget {
  Q_OBJECT

 public:
  TolvaneApp(DesktopSettings settings, TransferState& state, HttpServer& server,
             QWidget* parent = nullptr);

 protected:
  // The close hook: runs on_close, then lets the window close and be destroyed.
  void closeEvent(QCloseEvent* event) override;

 private:
  friend struct TolvaneAppAccess;  // tests read the members below

  void _set_icon();
  void _setup_theme();
  void _build();
  void _build_nav();
  void _build_main(QWidget* body);
  void _build_send_panel(QWidget* parent);
  QFrame* _card(QWidget* parent, const QString& icon, const QString& title,
                const char* accent_color);
  void _log(const QString& msg);
  void _start_server();
  void _mark_ready();
  void _poll();
  QPushButton* _btn(QWidget* parent, const QString& text, std::function<void()> cmd,
                    bool accent = false);
  void on_close();

  const DesktopSettings _settings;
  TransferState& _state;
  HttpServer& _server;

  QString _ip;     // local IPv4 address, found once at construction
  QString _url;    // "http://" + _ip + ":" + port, no trailing slash
  bool _running;   // true until the window is closed; the poll re-arms only while set
  std::vector<QueueItem> _queue;  // the share queue
  std::vector<QFrame*> _qw;       // queue row frames now shown
  QImage _icon;      // 64 x 64 window icon; null when the icon file failed to decode
  QImage _nav_icon;  // 40 x 40 header icon; set only when the icon file loaded
  QLabel* _dot = nullptr;     // status dot "●"
  QLabel* _status = nullptr;  // status text
  QLabel* _qr_lbl = nullptr;  // connect card: QR image label
  QPixmap _qr_img;            // connect card: the QR image shown
  QScrollArea* _qc = nullptr;   // share card: queue area canvas
  QWidget* _qi = nullptr;       // share card: list frame carried by the canvas
  QWidget* _qwin = nullptr;     // share card: the canvas item holding the list frame
  QLabel* _empty_lbl = nullptr;       // share card: empty-state label
  QPushButton* _share_btn = nullptr;  // share card: Share button
  LogBox* _log_box = nullptr;         // transfer log text box
  ArrivalNotifier* _arrivals = nullptr;  // desktop notices of files received

  QWidget* _left_col = nullptr;   // column frame of the connect and about cards
  QWidget* _right_col = nullptr;  // column frame of the share and transfer log cards
};

}  // namespace tolvane
