/*
 * Builds the common look of a card: a header row of accent band, icon and title, with a
 * border-coloured band under it, stacked in the column body_layout_. The constructor adds these
 * first, so what a card appends to that layout afterwards lands beneath them.
 */
#include "desktop/style/card_frame.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QVBoxLayout>

#include "desktop/platform/accessible_roles.h"
#include "desktop/style/contrast.h"
#include "desktop/style/fonts.h"
#include "desktop/style/metrics.h"
#include "desktop/style/palette.h"
#include "desktop/style/theme.h"

namespace tolvane {

CardFrame::CardFrame(const QString& icon, const QString& title, const char* accent_colour,
                     QWidget* parent)
    : QFrame(parent), body_layout_(make_column(this)) {
  // The property selector keeps the border off the frames inside the card.
  setProperty("tolvane_card", true);
  // Set after the property, because Qt does not re-evaluate a property selector by itself when a
  // dynamic property changes later.
  setStyleSheet(QStringLiteral("QFrame[tolvane_card=\"true\"] { background-color: %1;"
                               " border: 1px solid %2; }")
                    .arg(QLatin1String(Palette::card), QLatin1String(shade(Palette::border))));

  auto* header = new QFrame(this);
  fill(header, Palette::card_header);
  auto* row = make_row(header);
  row->addWidget(make_band(header, accent_colour, Metrics::card_accent, 0));
  // The icon keeps the toolkit's default text colour.
  const QColor default_text = QApplication::palette().color(QPalette::WindowText);
  // The text behind qPrintable lasts only until this statement ends, so the colour has to be used
  // within the call.
  auto* icon_label =
      make_label(header, icon, ui_font(12), qPrintable(default_text.name()), Palette::card_header);
  icon_label->setContentsMargins(Metrics::card_icon);
  mark_decorative(icon_label);
  row->addWidget(icon_label);
  auto* title_label =
      make_label(header, title, ui_font(9, true), Palette::text, Palette::card_header);
  title_label->setObjectName(QStringLiteral("card_title"));
  set_accessible_role(title_label, QAccessible::Heading);
  title_label->setContentsMargins(Metrics::card_title);
  row->addWidget(title_label);
  // Takes up the spare width, which keeps band, icon and title together at the row's start.
  row->addStretch(1);
  body_layout_->addWidget(header);
  body_layout_->addWidget(make_band(this, Palette::border, 0, 1));
}

}  // namespace tolvane
