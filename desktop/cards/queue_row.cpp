/*
 * Builds a queue row once and lets show_item turn it into the row of any item. The position,
 * colour, name and folder flag last shown are kept, so a call touches only what differs: paint()
 * restyles the parts when the colour changes, and the texts are set again when the name or kind
 * does. The button reports the position the row holds at that moment.
 */
#include "desktop/cards/queue_row.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "desktop/cards/file_type_icon.h"
#include "desktop/platform/accessible_roles.h"
#include "desktop/single_line.h"
#include "desktop/style/contrast.h"
#include "desktop/style/fonts.h"
#include "desktop/style/metrics.h"
#include "desktop/style/palette.h"
#include "desktop/style/theme.h"

namespace tolvane {

QueueRow::QueueRow(QWidget* parent) : QFrame(parent) {
  setObjectName(QStringLiteral("queue_row"));
  auto* row = make_row(this);
  row->addWidget(make_band(this, Palette::gold, Metrics::accent_strip, 0));

  icon_label_ =
      make_label(this, file_type_icon({}), ui_font(11), Palette::text, Palette::highlight);
  icon_label_->setContentsMargins(Metrics::queue_icon);
  mark_decorative(icon_label_);
  row->addWidget(icon_label_);

  // A long name is cut at the remove button instead of widening the row.
  name_label_ = make_label(this, {}, ui_font(8), Palette::text, Palette::highlight);
  name_label_->setObjectName(QStringLiteral("queue_name"));
  name_label_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  row->addWidget(name_label_, 1);

  remove_button_ = new QPushButton(QStringLiteral("\u2715"), this);
  remove_button_->setObjectName(QStringLiteral("remove_button"));
  remove_button_->setCursor(Qt::PointingHandCursor);
  // Reads position_ at the click, not now, so a row handed another item reports the new position.
  connect(remove_button_, &QPushButton::clicked, this,
          [this] { Q_EMIT remove_clicked(position_); });
  row->addWidget(remove_button_);
}

void QueueRow::show_item(const QString& name, int position, bool folder) {
  // position_ is -1 until the first call. Without this test, a first item that is a file with an
  // empty name would match the initial fields, and its button would get no accessible name.
  const bool first = position_ < 0;
  position_ = position;
  const char* colour = position % 2 == 0 ? Palette::highlight : ALTERNATE_ROW;
  // Compares pointers, not text. colour_ starts null, so the first call paints; moving from
  // position 0 to 2 keeps the colour, 0 to 1 repaints.
  if (colour != colour_) paint(colour);
  if (first || name != name_ || folder != folder_) {
    name_ = name;
    folder_ = folder;
    icon_label_->setText(folder ? QStringLiteral("\U0001F4C1") : file_type_icon(name));
    name_label_->setText(single_line(name));
    // The mark alone says nothing: the button is named, and tipped, for its file.
    const QString remove = tr("Remove %1").arg(single_line(name));
    remove_button_->setAccessibleName(remove);
    remove_button_->setToolTip(remove);
  }
}

// Only the pointer is kept, so colour must outlive the row's use of it, as a constant does.
void QueueRow::paint(const char* colour) {
  colour_ = colour;
  // The object name in the selector keeps the border to this frame: a QLabel is a QFrame too, and
  // a plain QFrame rule would also outline the labels inside.
  setStyleSheet(QStringLiteral("QFrame#queue_row { background-color: %1; border: 1px solid %2; }")
                    .arg(QLatin1String(colour), QLatin1String(shade(Palette::border))));
  fill(icon_label_, colour);
  fill(name_label_, colour);
  remove_button_->setStyleSheet(
      QStringLiteral("QPushButton { color: %1; background-color: %2; border: 0px;"
                     " padding: 5px 8px; }")
          .arg(QLatin1String(Palette::danger), QLatin1String(colour)));
}

}  // namespace tolvane
