#pragma once

#include <QWidget>
#include <vector>

#include "desktop/cards/transfer_rates.h"

class QLabel;
class QVBoxLayout;

namespace tolvane {

class LiveTransferRow;

// The transfers in flight, above the transfer log: a row each for the first MAX_ROWS, then
// "and N more". Hidden while nothing moves. GUI thread only.
class LiveTransfersView : public QWidget {
  Q_OBJECT

 public:
  static constexpr int MAX_ROWS = 3;

  explicit LiveTransfersView(QWidget* parent = nullptr);

  // Shows these transfers, oldest first, in place of the last ones shown.
  void show_transfers(const std::vector<TransferRates::Rated>& transfers);

  QList<LiveTransferRow*> rows() const;  // the rows shown now, top down
  QLabel* more_label() const { return more_label_; }

 private:
  QVBoxLayout* stack_ = nullptr;
  std::vector<LiveTransferRow*> rows_;  // MAX_ROWS rows, the unused ones hidden
  QLabel* more_label_ = nullptr;
};

}  // namespace tolvane
