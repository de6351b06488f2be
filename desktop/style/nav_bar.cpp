/*
 * Builds a horizontal bar and keeps its status display current. The constructor fills one row from
 * left to right: icon if it loads, title block, separator, stretch, status indicator. Afterwards
 * show_live and show_down recolour the dot, replace the text and set the spoken name together, so
 * sight and assistive technology get the same state. Both rely on the labels and the indicator
 * that the constructor made.
 */
#include "desktop/style/nav_bar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>
#include <cmath>
#include <exception>
#include <utility>

#include "desktop/imaging/icon_file.h"
#include "desktop/imaging/lanczos.h"
#include "desktop/platform/accessible_roles.h"
#include "desktop/style/fonts.h"
#include "desktop/style/metrics.h"
#include "desktop/style/palette.h"
#include "desktop/style/theme.h"

namespace tolvane {

NavBar::NavBar(const std::filesystem::path& icon_path, QWidget* parent) : QFrame(parent) {
  setObjectName(QStringLiteral("nav"));
  fill(this, Palette::nav_bar);
  // Must come before add_icon, which appends to layout(); and add_icon runs before the title block
  // is added, because the order of insertion is the order on screen.
  make_row(this);
  add_icon(icon_path);
  auto* row = static_cast<QHBoxLayout*>(layout());

  auto* title_block = new QFrame(this);
  title_block->setObjectName(QStringLiteral("title_block"));
  fill(title_block, Palette::nav_bar);
  auto* lines = make_column(title_block, Metrics::nav_title);
  auto* title = make_label(title_block, QStringLiteral("Tolvane"), serif_font(14, true), WHITE,
                           Palette::nav_bar);
  title->setObjectName(QStringLiteral("nav_title"));
  lines->addWidget(title, 0, Qt::AlignLeft);
  lines->addWidget(make_label(title_block, tr("Local Network File Transfer"), ui_font(7),
                              Palette::nav_subtitle, Palette::nav_bar),
                   0, Qt::AlignLeft);
  // At its own height, centred: a taller header icon must not spread the two lines apart.
  row->addWidget(title_block, 0, Qt::AlignVCenter);

  auto* separator_box = new QWidget(this);
  auto* separator_row = make_row(separator_box, Metrics::nav_separator);
  // Height 0 leaves the band to stretch with the bar, less the 8 px margins above and below; with
  // 10 px on either side the box is 22 px wide.
  auto* separator = make_band(separator_box, Palette::gold, 2, 0);
  separator->setObjectName(QStringLiteral("nav_separator"));
  separator_row->addWidget(separator);
  row->addWidget(separator_box);
  // Takes up the spare width, which pushes the indicator added after it to the far end.
  row->addStretch(1);

  // One status object for assistive technology, which says in words what dot and text show.
  indicator_ = new QFrame(this);
  auto* indicator = indicator_;
  indicator->setObjectName(QStringLiteral("status_indicator"));
  set_accessible_role(indicator, QAccessible::StatusBar);
  make_accessible_leaf(indicator);
  indicator->setAccessibleName(tr("Server starting"));
  fill(indicator, Palette::nav_bar);
  auto* pair = make_row(indicator, Metrics::nav_status);
  dot_ =
      make_label(indicator, QStringLiteral("\u25CF"), ui_font(9), STARTING_DOT, Palette::nav_bar);
  dot_->setObjectName(QStringLiteral("dot"));
  status_ = make_label(indicator, QLatin1Char(' ') + tr("Starting\u2026"), ui_font(8),
                       Palette::nav_subtitle, Palette::nav_bar);
  status_->setObjectName(QStringLiteral("status"));
  pair->addWidget(dot_);
  pair->addWidget(status_);
  row->addWidget(indicator, 0, Qt::AlignVCenter);
}

void NavBar::add_icon(const std::filesystem::path& icon_path) {
  // Only when the file loads; no stand-in image here, and any failure leaves no icon.
  try {
    QImage decoded;
    if (read_icon_file(icon_path, decoded) != IconFile::Decoded) return;
    // Resampled for the screen's device pixels, so a scaled screen shows it sharp.
    const qreal ratio = devicePixelRatioF();
    // At a ratio of 1.5 this gives 60 device pixels a side; setting the same ratio on the image
    // makes it take up 40 logical pixels again.
    const int side = static_cast<int>(std::lround(40 * ratio));
    QImage scaled = lanczos_scale(decoded, side, side);
    scaled.setDevicePixelRatio(ratio);
    auto* label = new QLabel(this);
    label->setObjectName(QStringLiteral("nav_icon"));
    mark_decorative(label);  // the title beside it names the program
    label->setPixmap(QPixmap::fromImage(scaled));
    label->setContentsMargins(Metrics::nav_icon);
    fill(label, Palette::nav_bar);
    layout()->addWidget(label);
    // Stored last, once the label has its pixmap, since the move empties scaled. icon() therefore
    // returns the device-pixel image, 60 x 60 at a ratio of 1.5.
    icon_ = std::move(scaled);
  } catch (const std::exception&) {
    icon_ = QImage();
  }
}

void NavBar::show_live(const QString& address) {
  // set_fg changes just the text colour in the palette, so the bar-coloured background set at
  // construction stays.
  set_fg(dot_, Palette::live_dot);
  status_->setText(QLatin1Char(' ') + address);
  set_fg(status_, LIVE_TEXT);
  set_spoken_status(tr("Server live at %1").arg(address));
}

void NavBar::show_down(const QString& status_text, const QString& spoken) {
  set_fg(dot_, Palette::danger);
  // Shown as given, while show_live puts the space between dot and text in itself.
  status_->setText(status_text);
  set_fg(status_, DOWN_TEXT);
  set_spoken_status(spoken);
}

void NavBar::set_spoken_status(const QString& spoken) {
  // setAccessibleName tells assistive technology of the change itself.
  indicator_->setAccessibleName(spoken);
}

QString NavBar::spoken_status() const { return indicator_->accessibleName(); }

}  // namespace tolvane
