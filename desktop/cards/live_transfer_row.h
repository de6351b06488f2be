#pragma once

#include <QFrame>
#include <QString>
#include <optional>

#include "server/live_transfers.h"

class QLabel;

namespace tolvane {

// One transfer in flight, in one line: its direction ("↓" to this computer, "↑" to the phone)
// and name, cut to fit, then its numbers; under them a 2 px bar of its progress in blue.
// GUI thread only.
class LiveTransferRow : public QFrame {
  Q_OBJECT

 public:
  explicit LiveTransferRow(QWidget* parent = nullptr);

  // Shows t, with its speed when known.
  void show_transfer(const LiveTransfer& t, std::optional<double> bytes_per_second);

  // "45 % · 135.2 MB of 300.0 MB · 12.3 MB/s · 0:13 left": the speed and the time left once
  // the speed is known, the time left while bytes remain. Pure.
  static QString numbers(std::uint64_t done, std::uint64_t total,
                         std::optional<double> bytes_per_second);
  // "↓ name" or "↑ name", the name as one line of plain text.
  static QString title(const LiveTransfer& t);

  QLabel* title_label() const { return title_label_; }
  QLabel* numbers_label() const { return numbers_label_; }
  double fraction() const { return fraction_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QLabel* title_label_ = nullptr;
  QLabel* numbers_label_ = nullptr;
  double fraction_ = 0;  // of the bar, 0 to 1
};

}  // namespace tolvane
