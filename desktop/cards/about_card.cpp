/*
 * Builds the about card once, in the constructor, as a column of blocks. Each add_ method makes
 * its own block and appends it to the card's layout, so the order of the calls is the order on
 * screen, and the column must exist before the first of them. The helpers in the unnamed namespace
 * give the blocks their margins and wrapped text. The words come from the product settings and the
 * translation catalogue.
 */
#include "desktop/cards/about_card.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QString>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

#include "desktop/cards/link_label.h"
#include "desktop/platform/accessible_roles.h"
#include "desktop/style/fonts.h"
#include "desktop/style/metrics.h"
#include "desktop/style/palette.h"
#include "desktop/style/theme.h"
#include "product/product.h"

namespace tolvane {
namespace {

// Least width of the label column, in digits of the label font; add_rows widens it when a label
// needs more.
constexpr int ROW_LABEL_CHARS = 10;

// A frame on bg whose layout keeps the given margins around child; padding is set through a
// layout, since a style sheet may reset a label's own margins.
QFrame* padded(QWidget* parent, QWidget* child, QMargins margins, const char* bg) {
  auto* box = new QFrame(parent);
  fill(box, bg);
  child->setParent(box);
  make_row(box, margins)->addWidget(child);
  return box;
}

// A plain-text label wrapped at Metrics::about_text_width, lines left-aligned.
QLabel* wrapped_label(QWidget* parent, const QString& text, const QFont& font, const char* fg,
                      const char* bg) {
  auto* label = make_label(parent, text, font, fg, bg);
  // Left to itself a QLabel guesses the format, and text that looks like HTML would be rendered as
  // markup.
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setFixedWidth(Metrics::about_text_width);
  // The lines the text takes at that width, in whatever language: a wrapped label's own
  // height hint guesses at another width.
  label->setMinimumHeight(label->heightForWidth(Metrics::about_text_width));
  return label;
}

}  // namespace

AboutCard::AboutCard(QWidget* parent) : QFrame(parent) {
  setObjectName(QStringLiteral("about_card"));
  // The selector names this one object, so the border does not spread to the frames inside the
  // card, which inherit its style sheet.
  setStyleSheet(QStringLiteral("QFrame#about_card { background-color: %1; border: 1px solid %2; }")
                    .arg(QLatin1String(Palette::nav_bar), QLatin1String(Palette::gold)));
  auto* stack = make_column(this);
  stack->addWidget(make_band(this, Palette::gold, 0, 3));
  add_header();
  add_description();
  add_rows();
  add_licence();
}

void AboutCard::add_header() {
  auto* header = new QFrame(this);
  header->setObjectName(QStringLiteral("about_header"));
  fill(header, Palette::nav_bar);
  auto* row = make_row(header, Metrics::about_header);
  auto* icon = make_label(header, QStringLiteral("\U0001F4CB"), ui_font(13), Palette::gold,
                          Palette::nav_bar);
  mark_decorative(icon);
  row->addWidget(icon, 0, Qt::AlignVCenter);
  row->addSpacing(Metrics::about_icon_gap);
  auto* title =
      make_label(header, tr("About Tolvane"), serif_font(11, true), WHITE, Palette::nav_bar);
  title->setObjectName(QStringLiteral("about_title"));
  set_accessible_role(title, QAccessible::Heading);
  row->addWidget(title, 0, Qt::AlignVCenter);
  row->addStretch(1);
  layout()->addWidget(header);
}

void AboutCard::add_description() {
  auto* block = new QFrame(this);
  fill(block, Palette::card);
  // The description is a product setting; its catalogue entry is the setting's English text,
  // so a changed setting shows as it is written until its translations follow.
  static const char* const known_description = QT_TR_NOOP(
      "Tolvane is a free, open local-network file transfer utility that lets you move files "
      "between your computer and any mobile device on the same Wi-Fi \u2014 no cables, no cloud, "
      "no sign-in.");
  auto* description = wrapped_label(block,
                                    product::DESCRIPTION == known_description
                                        ? tr(known_description)
                                        : QString::fromUtf8(product::DESCRIPTION),
                                    ui_font(8), Palette::text, Palette::card);
  description->setObjectName(QStringLiteral("about_description"));
  auto* column = make_column(block, Metrics::about_description);
  // Without AlignLeft the layout would centre this fixed-width label whenever the block is wider.
  column->addWidget(description, 0, Qt::AlignLeft);
  layout()->addWidget(block);
}

void AboutCard::add_rows() {
  // label is the English source text, marked with QT_TR_NOOP so that the translation tools find
  // it; tr() is applied only when the row is built. value is shown as it stands.
  struct Row {
    const char* label;
    QString value;
  };
  // The order here is the order on screen. Version and year join into one value: 1.2 and 2030
  // would give "1.2  (2030)".
  const Row rows[] = {
      {QT_TR_NOOP("Developer"), QString::fromUtf8(product::DEVELOPER_NAME)},
      {QT_TR_NOOP("Address"), QString::fromUtf8(product::POSTAL_ADDRESS)},
      {QT_TR_NOOP("Website"), QString::fromUtf8(product::WEBSITE_TEXT)},
      {QT_TR_NOOP("Version"), QString::fromUtf8(product::VERSION) + QStringLiteral("  (") +
                                  QString::fromUtf8(product::YEAR) + QLatin1Char(')')},
  };

  auto* block = new QFrame(this);
  block->setObjectName(QStringLiteral("about_rows"));
  fill(block, Palette::card);
  auto* column = make_column(block);
  column->addWidget(make_band(block, Palette::border, 0, 1));
  std::vector<QLabel*> labels;
  int index = 0;
  for (const Row& row : rows) {
    // Rows 0 and 2 take the header colour, rows 1 and 3 the card's. The same bg goes to the labels
    // and boxes in the row, so no patch of another colour shows.
    const char* bg = index % 2 == 0 ? Palette::card_header : Palette::card;
    auto* frame = new QFrame(block);
    frame->setObjectName(QStringLiteral("about_row"));
    fill(frame, bg);
    auto* line = make_row(frame);
    // Every row keeps the 3 px; only the first shows it in gold.
    line->addWidget(make_band(frame, index == 0 ? Palette::gold : bg, Metrics::accent_strip, 0));

    // Kept in English for the comparison below; the translated label would miss the link row in
    // other languages.
    const QString label_text = QString::fromLatin1(row.label);
    auto* label = make_label(frame, tr(row.label), ui_font(7, true), Palette::secondary_text, bg);
    labels.push_back(label);
    line->addWidget(padded(frame, label, Metrics::about_label, bg), 0, Qt::AlignVCenter);

    // The link is chosen by the label, not by the row's place.
    QLabel* value = nullptr;
    if (label_text == QLatin1String("Website")) {
      value = new LinkLabel(row.value, QUrl(QString::fromUtf8(product::WEBSITE_URL)), frame);
      QFont font = ui_font(8);
      font.setUnderline(true);
      value->setFont(font);
      set_fg(value, Palette::blue);
      fill(value, bg);
    } else {
      value = make_label(frame, row.value, ui_font(8, true), Palette::text, bg);
      value->setTextFormat(Qt::PlainText);
    }
    value->setObjectName(QStringLiteral("about_value"));
    line->addWidget(padded(frame, value, Metrics::about_value, bg), 0, Qt::AlignVCenter);
    line->addStretch(1);
    column->addWidget(frame);
    ++index;
  }
  // Ten digits wide, or as wide as the widest label where a language has longer words.
  int label_width =
      QFontMetrics(labels.front()->font()).horizontalAdvance(QLatin1Char('0')) * ROW_LABEL_CHARS;
  // Grows the width to the largest hint: with 60 px for ten digits and hints of 48, 72, 50 and 45,
  // all the labels become 72 px wide.
  for (QLabel* label : labels) {
    label->ensurePolished();  // with the style sheet's font
    label_width = std::max(label_width, label->sizeHint().width());
  }
  // A second pass, since the width is known only after every label has been measured; equal widths
  // line the values up in a column.
  for (QLabel* label : labels) label->setFixedWidth(label_width);
  layout()->addWidget(block);
}

void AboutCard::add_licence() {
  auto* block = new QFrame(this);
  block->setObjectName(QStringLiteral("about_licence"));
  fill(block, Palette::highlight);
  auto* column = make_column(block);
  column->addWidget(make_band(block, Palette::highlight_border, 0, 1));
  auto* heading =
      make_label(block, tr("License & Terms"), ui_font(7, true), Palette::text, Palette::highlight);
  heading->setTextFormat(Qt::PlainText);
  set_accessible_role(heading, QAccessible::Heading);
  column->addWidget(padded(block, heading, Metrics::licence_heading, Palette::highlight));
  // Not passed through tr(): the licence keeps the setting's words in every language, while its
  // heading is translated.
  auto* licence = wrapped_label(block, QString::fromUtf8(product::LICENCE_TEXT), ui_font(7),
                                Palette::secondary_text, Palette::highlight);
  licence->setObjectName(QStringLiteral("about_licence_text"));
  // Does by hand what padded() does, but with a left alignment, which padded() has no way to pass.
  auto* licence_box = new QFrame(block);
  fill(licence_box, Palette::highlight);
  licence->setParent(licence_box);
  make_column(licence_box, Metrics::licence_text)->addWidget(licence, 0, Qt::AlignLeft);
  column->addWidget(licence_box);
  layout()->addWidget(block);
}

}  // namespace tolvane
