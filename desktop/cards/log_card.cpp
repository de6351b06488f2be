/*
 * Stacks the transfers in flight over the log box in one body frame and hands each message on to
 * the box. The live view is only built and placed here; its contents come in through live_view().
 */
#include "desktop/cards/log_card.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "desktop/cards/live_transfers_view.h"
#include "desktop/cards/log_box.h"
#include "desktop/style/metrics.h"
#include "desktop/style/palette.h"
#include "desktop/style/theme.h"

namespace tolvane {

QString LogCard::started_line() {
  return tr("Tolvane started \u2014 waiting for connections\u2026");
}

LogCard::LogCard(const QString& first_line, QWidget* parent)
    : CardFrame(QStringLiteral("\U0001F4CB"), tr("Transfer Log"), Palette::blue, parent) {
  setObjectName(QStringLiteral("log_card"));
  auto* body = new QFrame(this);
  fill(body, Palette::card);
  auto* inner = make_column(body, Metrics::log_body);
  live_view_ = new LiveTransfersView(body);
  inner->addWidget(live_view_);
  log_box_ = new LogBox(body);
  log_box_->setObjectName(QStringLiteral("log_box"));
  // The stretch of 1 gives the box all height the live view leaves, so the log grows again when
  // that view hides.
  inner->addWidget(log_box_, 1);
  body_layout()->addWidget(body, 1);

  // Must come after log_box_ is set, since log() writes straight to it.
  log(first_line);
}

void LogCard::log(const QString& msg) { log_box_->append_line(msg); }

void LogCard::log_lines(const QStringList& msgs) { log_box_->append_lines(msgs); }

}  // namespace tolvane
