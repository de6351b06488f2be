#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <filesystem>
#include <optional>

#include "desktop/cards/qr_view.h"
#include "desktop/style/card_frame.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace tolvane {

// The connect card: 📡 "Scan to Connect". The server URL as a 234 x 234 QR image and as text,
// the same-network hint, and a button that shows the received folder in the file manager,
// then the version line. Its address follows the window's (show_url), and it says so when
// there is no network or the server cannot serve. GUI thread only.
class ConnectCard : public CardFrame {
  Q_OBJECT

 public:
  ConnectCard(const QString& url, std::filesystem::path received_folder, QWidget* parent = nullptr);

  // The server does not serve (its port is taken, say): the reason takes the place of the QR
  // code and the URL, so no phone is sent to whatever else answers there. Under it, "Try
  // again" (retry_requested) and, when there is one, "Use port N" (port_requested(N)).
  void show_not_serving(const QString& reason, std::optional<quint16> other_port = std::nullopt);
  // The machine has no LAN address: a plea to connect to Wi-Fi or Ethernet takes the place of
  // the QR code and the URL.
  void show_no_network();
  // Serving at url: the QR code and the URL box show it. With several LAN addresses, choices
  // are the URLs of all of them (url among them) and the URL box lets the user pick one
  // (url_chosen); fewer than two: no choice.
  void show_url(const QString& url, const QStringList& choices = {});

  QComboBox* url_choice() const { return url_choice_; }
  QPushButton* retry_button() const { return retry_button_; }
  QPushButton* other_port_button() const { return other_port_button_; }

  QLabel* qr_label() const { return qr_label_; }
  QLabel* url_label() const { return url_label_; }
  QPushButton* folder_button() const { return folder_button_; }
  QLabel* hint_label() const { return hint_label_; }

  // For a URL that carries a private link's key: the URL box shows its path on a second line,
  // the hint says the link is private, and the QR code holds the URL in upper case, which the
  // code's alphanumeric mode packs into a smaller symbol (the server takes the key path in
  // either case). Call once, right after construction.
  void make_private();

 Q_SIGNALS:
  void retry_requested();
  void port_requested(quint16 port);
  void url_chosen(const QString& url);

 private:
  void open_received_folder() const;
  // The QR label shows text in place of a code, in colour.
  void show_message(const QString& text, const char* colour);
  QWidget* make_retry_row(QWidget* parent);

  QString url_;
  bool private_ = false;
  std::optional<quint16> other_port_;
  const std::filesystem::path received_folder_;
  QrView* qr_label_ = nullptr;
  QWidget* url_row_ = nullptr;  // the URL box with its margins
  QLabel* url_label_ = nullptr;
  QPushButton* folder_button_ = nullptr;
  QLabel* hint_label_ = nullptr;
  QComboBox* url_choice_ = nullptr;  // in the URL box, shown only with several addresses
  QWidget* retry_row_ = nullptr;     // "Try again" and "Use port N", shown while not serving
  QPushButton* retry_button_ = nullptr;
  QPushButton* other_port_button_ = nullptr;
};

}  // namespace tolvane
