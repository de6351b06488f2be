#pragma once

#include <QString>
#include <filesystem>

#include "desktop/cards/qr_view.h"
#include "desktop/style/card_frame.h"

class QLabel;
class QPushButton;

namespace tolvane {

// The connect card: 📡 "Scan to Connect". The server URL as a 234 x 234 QR image and as text,
// the same-network hint, and a button that shows the received folder in the file manager,
// then the version line. Built once; only a server that cannot serve changes it. GUI thread
// only.
class ConnectCard : public CardFrame {
  Q_OBJECT

 public:
  ConnectCard(const QString& url, std::filesystem::path received_folder, QWidget* parent = nullptr);

  // The server does not serve (its port is taken, say): the reason takes the place of the QR
  // code and the URL, so no phone is sent to whatever else answers there. For good.
  void show_not_serving(const QString& reason);

  QLabel* qr_label() const { return qr_label_; }
  QLabel* url_label() const { return url_label_; }
  QPushButton* folder_button() const { return folder_button_; }
  QLabel* hint_label() const { return hint_label_; }

  // For a URL that carries a private link's key: the URL box shows its path on a second line,
  // the hint says the link is private, and the QR code holds the URL in upper case, which the
  // code's alphanumeric mode packs into a smaller symbol (the server takes the key path in
  // either case). Call once, right after construction.
  void make_private();

 private:
  void open_received_folder() const;

  const QString url_;
  const std::filesystem::path received_folder_;
  QrView* qr_label_ = nullptr;
  QWidget* url_row_ = nullptr;  // the URL box with its margins
  QLabel* url_label_ = nullptr;
  QPushButton* folder_button_ = nullptr;
  QLabel* hint_label_ = nullptr;
};

}  // namespace tolvane
