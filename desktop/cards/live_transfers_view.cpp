/*
 * Shows the transfers in flight through a fixed pool of rows, built hidden in the constructor and
 * from then on only refilled, shown or hidden. Each call of show_transfers replaces the whole
 * picture, from the rows to the count of the rest and the visibility of the view itself.
 */
#include "desktop/cards/live_transfers_view.h"

#include <QLabel>
#include <QVBoxLayout>

#include "desktop/cards/live_transfer_row.h"
#include "desktop/style/fonts.h"
#include "desktop/style/metrics.h"
#include "desktop/style/palette.h"
#include "desktop/style/theme.h"

namespace tolvane {

LiveTransfersView::LiveTransfersView(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("live_transfers"));
  fill(this, Palette::card);
  stack_ = make_column(this, Metrics::live_transfers);
  stack_->setSpacing(Metrics::live_transfer_gap);
  for (int i = 0; i < MAX_ROWS; ++i) {
    auto* row = new LiveTransferRow(this);
    row->hide();
    stack_->addWidget(row);
    rows_.push_back(row);
  }
  more_label_ = make_label(this, {}, ui_font(8), Palette::muted_text, Palette::card);
  more_label_->setObjectName(QStringLiteral("live_more"));
  more_label_->hide();
  stack_->addWidget(more_label_);
  hide();
}

void LiveTransfersView::show_transfers(const std::vector<TransferRates::Rated>& transfers) {
  const std::size_t shown = std::min<std::size_t>(transfers.size(), MAX_ROWS);
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    if (i < shown) rows_[i]->show_transfer(transfers[i].transfer, transfers[i].bytes_per_second);
    // With 5 transfers and 3 rows, all rows show and more is 2; with 1 transfer, rows 1 and 2 are
    // hidden and keep their old contents.
    rows_[i]->setVisible(i < shown);
  }
  // Cannot wrap below zero, as shown is at most transfers.size().
  const std::size_t more = transfers.size() - shown;
  more_label_->setText(tr("and %n more", nullptr, static_cast<int>(more)));
  more_label_->setVisible(more > 0);
  setVisible(!transfers.empty());
}

QList<LiveTransferRow*> LiveTransfersView::rows() const {
  QList<LiveTransferRow*> out;
  // isHidden() reads the row's own state, so the answer holds even while the window is not on
  // screen, when isVisible() would be false.
  for (LiveTransferRow* row : rows_)
    if (!row->isHidden()) out << row;
  return out;
}

}  // namespace tolvane
