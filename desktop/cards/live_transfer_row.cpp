/*
 * Shows one transfer as a title, its figures and a thin progress bar along the bottom edge.
 * show_transfer turns a LiveTransfer into the two label texts through title() and numbers(),
 * stores the fraction done and asks for a repaint; paintEvent then draws the bar from that
 * fraction. The layout's extra bottom margin keeps the labels off the strip the bar is painted on.
 */
#include "desktop/cards/live_transfer_row.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "core/fmt_size.h"
#include "desktop/single_line.h"
#include "desktop/style/fonts.h"
#include "desktop/style/metrics.h"
#include "desktop/style/palette.h"
#include "desktop/style/theme.h"

namespace tolvane {
namespace {

constexpr int BAR_PX = Metrics::live_transfer_bar;

// A negative value becomes 0 first, since converting a negative double to an unsigned integer is
// undefined.
QString size_text(double bytes) {
  return QString::fromStdString(fmt_size(static_cast<std::uint64_t>(std::max(0.0, bytes))));
}

// m:ss, or h:mm:ss from an hour on, rounded up.
QString clock_text(double seconds) {
  // Rounding up shows 12.3 s as 0:13 and keeps a last half second at 0:01. For 3725 s mmss is
  // 2:05, padded to five characters below, which gives 1:02:05.
  const auto s = static_cast<long long>(std::ceil(seconds));
  const QString mmss =
      QStringLiteral("%1:%2").arg(s / 60 % 60).arg(s % 60, 2, 10, QLatin1Char('0'));
  if (s < 3600) return mmss;
  return QStringLiteral("%1:%2").arg(s / 3600).arg(mmss, 5, QLatin1Char('0'));
}

}  // namespace

LiveTransferRow::LiveTransferRow(QWidget* parent) : QFrame(parent) {
  setObjectName(QStringLiteral("live_transfer_row"));
  fill(this, Palette::highlight);
  auto* row = make_row(this, Metrics::live_transfer_row + QMargins(0, 0, 0, BAR_PX));
  // A long name is cut before the numbers, which always show whole.
  title_label_ = make_label(this, {}, ui_font(8, true), Palette::text, Palette::highlight);
  title_label_->setObjectName(QStringLiteral("live_title"));
  title_label_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  row->addWidget(title_label_, 1);
  row->addSpacing(Metrics::live_numbers_gap);
  numbers_label_ = make_label(this, {}, ui_font(8), Palette::secondary_text, Palette::highlight);
  numbers_label_->setObjectName(QStringLiteral("live_numbers"));
  row->addWidget(numbers_label_, 0, Qt::AlignRight);
}

QString LiveTransferRow::title(const LiveTransfer& t) {
  const QString arrow = t.direction == TransferDirection::Upload ? QStringLiteral("\u2193 ")
                                                                 : QStringLiteral("\u2191 ");
  return arrow + single_line(QString::fromStdString(t.name));
}

QString LiveTransferRow::numbers(std::uint64_t done, std::uint64_t total,
                                 std::optional<double> bytes_per_second) {
  // Cut, not rounded: 299 of 300 is 99.67 and shows as 99 %. An empty transfer counts as complete,
  // which also avoids dividing by zero.
  const int percent =
      total == 0 ? 100
                 : static_cast<int>(static_cast<double>(done) / static_cast<double>(total) * 100);
  //: Bytes done of the whole, as in "135.0 MB of 300.0 MB".
  QStringList parts{
      QStringLiteral("%1 %").arg(percent),
      tr("%1 of %2")
          .arg(size_text(static_cast<double>(done)), size_text(static_cast<double>(total)))};
  // The time left divides by the rate, so both need a rate above zero. With 200 of 300 bytes done
  // at 8 a second, 100 / 8 = 12.5 s shows as 0:13.
  if (bytes_per_second && *bytes_per_second > 0) {
    parts << size_text(*bytes_per_second) + QStringLiteral("/s");
    if (done < total)
      //: The time a transfer still needs, as in "0:13 left".
      parts << tr("%1 left").arg(clock_text(static_cast<double>(total - done) / *bytes_per_second));
  }
  return parts.join(QStringLiteral(" \u00B7 "));
}

void LiveTransferRow::show_transfer(const LiveTransfer& t, std::optional<double> bytes_per_second) {
  title_label_->setText(title(t));
  title_label_->setToolTip(QString::fromStdString(t.name));
  numbers_label_->setText(numbers(t.done, t.total, bytes_per_second));
  fraction_ = t.total == 0 ? 1.0 : static_cast<double>(t.done) / static_cast<double>(t.total);
  update();
}

void LiveTransferRow::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  QPainter painter(this);
  const int y = height() - BAR_PX;
  painter.fillRect(0, y, width(), BAR_PX, QColor(Palette::border));
  // Clamped, so a done above total fills the row's width and no more.
  painter.fillRect(0, y, static_cast<int>(std::lround(width() * std::clamp(fraction_, 0.0, 1.0))),
                   BAR_PX, QColor(Palette::blue));
}

}  // namespace tolvane
