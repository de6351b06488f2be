/*
 * Builds a queue row once, in the constructor, laying its parts out from left to right. Colour and
 * remove action are fixed from then on, so ShareCard makes new rows whenever the queue changes.
 */
#include "desktop/queue_row.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <utility>

#include "desktop/file_icon.h"
#include "desktop/fonts.h"
#include "desktop/palette.h"
#include "desktop/theme.h"

namespace tolvane {

QueueRow::QueueRow(const QueueItem& item, int position, std::function<void()> on_remove,
                   QWidget* parent)
    : QFrame(parent) {
  // Positions count from 0, so EVEN_ROW colours the second, fourth and later even rows as a reader
  // counts them.
  const char* colour = position % 2 == 0 ? C.gold3 : EVEN_ROW;
  setObjectName(QStringLiteral("queue_row"));
  // QLabel is a QFrame too; the object name in the selector keeps this border off the labels
  // inside.
  setStyleSheet(QStringLiteral("QFrame#queue_row { background-color: %1; border: 1px solid %2; }")
                    .arg(QLatin1String(colour), QLatin1String(C.border)));
  auto* row = make_row(this);
  row->addWidget(make_band(this, C.gold, 3, 0));

  auto* icon = make_label(this, ficon(item.name), ui_font(11), C.text, colour);
  icon->setContentsMargins(8, 5, 8, 5);
  row->addWidget(icon);

  // A long name is cut at the remove button instead of widening the row.
  name_label_ = make_label(this, item.name, ui_font(8), C.text, colour);
  name_label_->setObjectName(QStringLiteral("queue_name"));
  name_label_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  row->addWidget(name_label_, 1);

  remove_button_ = new QPushButton(QStringLiteral("\u2715"), this);
  remove_button_->setObjectName(QStringLiteral("remove_button"));
  remove_button_->setCursor(Qt::PointingHandCursor);
  remove_button_->setStyleSheet(
      QStringLiteral("QPushButton { color: %1; background-color: %2; border: 0px;"
                     " padding: 5px 8px; }")
          .arg(QLatin1String(C.danger), QLatin1String(colour)));
  // on_remove runs inside the button's click signal, so it must not delete this row directly;
  // ShareCard uses deleteLater.
  connect(remove_button_, &QPushButton::clicked, this,
          [on_remove = std::move(on_remove)] { on_remove(); });
  row->addWidget(remove_button_);
}

}  // namespace tolvane
