/*
 * Shows the number of current shares and opens the dialog that withdraws them. refresh() reads the
 * registry and sets both the label and the button; it runs at construction, on the timer, when the
 * dialog reports a withdrawal and when the card calls it after sharing.
 */
#include "desktop/cards/shared_now_row.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "desktop/cards/shares_dialog.h"
#include "desktop/style/fonts.h"
#include "desktop/style/metrics.h"
#include "desktop/style/palette.h"
#include "desktop/style/theme.h"
#include "server/share_registry.h"

namespace tolvane {

namespace {

constexpr int REFRESH_MS = 1000;

}  // namespace

SharedNowRow::SharedNowRow(ShareRegistry& shares, QWidget* parent)
    : QFrame(parent), shares_(shares) {
  setObjectName(QStringLiteral("shared_now_row"));
  fill(this, Palette::card);
  auto* row = make_row(this, Metrics::shared_now_row);
  count_label_ =
      make_label(this, count_text(0), ui_font(9), Palette::secondary_text, Palette::card);
  count_label_->setObjectName(QStringLiteral("shared_count"));
  row->addWidget(count_label_, 1);
  manage_button_ = make_button(this, tr("Manage Shares\u2026"), [this] { manage(); });
  manage_button_->setObjectName(QStringLiteral("manage_shares_button"));
  row->addWidget(manage_button_);

  auto* timer = new QTimer(this);
  connect(timer, &QTimer::timeout, this, &SharedNowRow::refresh);
  timer->start(REFRESH_MS);
  refresh();
}

QString SharedNowRow::count_text(std::size_t count) {
  if (count == 0) return tr("Nothing shared now");
  // One has its own string because, without a translation loaded, %n is just replaced by the
  // number and 1 would read "1 entries shared now".
  if (count == 1) return tr("1 entry shared now");
  return tr("%n entries shared now", nullptr, static_cast<int>(count));
}

void SharedNowRow::refresh() {
  const std::size_t count = shares_.size();
  count_label_->setText(count_text(count));
  manage_button_->setEnabled(count > 0);
}

void SharedNowRow::manage() {
  auto* dialog = new SharesDialog(shares_, window());
  connect(dialog, &SharesDialog::log_lines, this, &SharedNowRow::log_lines);
  // The count drops as soon as the dialog reports a withdrawal, without waiting for the timer.
  connect(dialog, &SharesDialog::withdrawn, this, &SharedNowRow::refresh);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->open();
}

}  // namespace tolvane
