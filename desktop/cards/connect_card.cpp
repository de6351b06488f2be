/*
 * Builds every widget of the card once, in the constructor, then moves between serving, no network
 * and not serving by refilling, showing and hiding them. show_message and show_url are opposites:
 * the first turns the QR label into a text panel and empties the URL box, the second puts the code
 * and the address back. The retry and port buttons and the address list only emit signals; what
 * the card shows changes when a show_ method or make_private is called. The folder button acts by
 * itself.
 */
#include "desktop/cards/connect_card.h"

#include <QComboBox>
#include <QDesktopServices>
#include <QFile>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>
#include <utility>

#include "desktop/cards/copyable_text.h"
#include "desktop/cards/qr_view.h"
#include "desktop/imaging/qr_image.h"
#include "desktop/platform/accessible_roles.h"
#include "desktop/style/contrast.h"
#include "desktop/style/fonts.h"
#include "desktop/style/metrics.h"
#include "desktop/style/palette.h"
#include "desktop/style/theme.h"
#include "product/product.h"

namespace tolvane {
namespace {

// A box with the given margins around one widget, on bg.
QWidget* margin_box(QWidget* parent, QWidget* child, QMargins margins, const char* bg,
                    Qt::Alignment alignment = {}) {
  auto* box = new QWidget(parent);
  fill(box, bg);
  child->setParent(box);
  make_column(box, margins)->addWidget(child, 0, alignment);
  return box;
}

}  // namespace

ConnectCard::ConnectCard(const QString& url, std::filesystem::path received_folder, QWidget* parent)
    : CardFrame(QStringLiteral("\U0001F4E1"), tr("Scan to Connect"), Palette::blue, parent),
      url_(url),
      received_folder_(std::move(received_folder)) {
  setObjectName(QStringLiteral("connect_card"));
  auto* body = new QFrame(this);
  fill(body, Palette::card);
  auto* stack = make_column(body);
  body_layout()->addWidget(body);

  qr_label_ = new QrView(body);
  qr_label_->setObjectName(QStringLiteral("qr_label"));
  fill(qr_label_, Palette::card);
  stack->addWidget(margin_box(body, qr_label_, Metrics::qr_code, Palette::card, Qt::AlignHCenter));
  // The card starts in the serving state without a call to show_url; code, text and accessible
  // name match what show_url sets for a single public address.
  qr_label_->set_code(url_);
  set_accessible_role(qr_label_, QAccessible::Graphic);
  qr_label_->setAccessibleName(tr("QR code for %1").arg(url_));
  retry_row_ = make_retry_row(body);
  stack->addWidget(retry_row_);

  auto* url_box = new QFrame(body);
  url_box->setObjectName(QStringLiteral("url_box"));
  // Limited to the box by its object name: a bare QFrame rule would also put the border on the
  // label inside, since QLabel is a QFrame.
  url_box->setStyleSheet(
      QStringLiteral("QFrame#url_box { background-color: %1;"
                     " border: 1px solid %2; }")
          .arg(QLatin1String(Palette::highlight), QLatin1String(Palette::highlight_border)));
  url_label_ = make_label(url_box, url_, mono_font(9, true), Palette::blue, Palette::highlight);
  url_label_->setObjectName(QStringLiteral("url_label"));
  make_copyable(url_label_);  // the address can be copied without the mouse
  url_label_->setAccessibleDescription(tr("Server address"));
  // Shares the box with url_label_; show_url makes just one of the two visible.
  url_choice_ = new QComboBox(url_box);
  url_choice_->setObjectName(QStringLiteral("url_choice"));
  url_choice_->setAccessibleName(tr("Server address"));
  url_choice_->setFont(mono_font(9, true));
  url_choice_->setCursor(Qt::PointingHandCursor);
  url_choice_->setToolTip(tr("This computer has several network addresses"));
  url_choice_->setStyleSheet(
      QStringLiteral(
          "QComboBox { color: %1; background-color: %2; border: 0px; padding: 0px 4px; }")
          .arg(QLatin1String(Palette::blue), QLatin1String(Palette::highlight)));
  url_choice_->hide();
  // activated fires when the user picks an item, not when code fills the list or sets its index,
  // so show_url cannot emit url_chosen by itself.
  connect(url_choice_, &QComboBox::activated, this,
          [this](int index) { Q_EMIT url_chosen(url_choice_->itemData(index).toString()); });
  auto* url_column = make_column(url_box, Metrics::url_text);
  url_column->addWidget(url_label_, 0, Qt::AlignHCenter);
  url_column->addWidget(url_choice_, 0, Qt::AlignHCenter);
  url_row_ = margin_box(body, url_box, Metrics::url_row, Palette::card);
  stack->addWidget(url_row_);

  hint_label_ = make_label(body, tr("Both devices must be on the same Wi-Fi network"), ui_font(8),
                           Palette::secondary_text, Palette::card);
  hint_label_->setObjectName(QStringLiteral("hint_label"));
  stack->addWidget(
      margin_box(body, hint_label_, Metrics::url_hint, Palette::card, Qt::AlignHCenter));

  stack->addWidget(margin_box(body, make_band(body, Palette::border, 0, 1), Metrics::connect_rule,
                              Palette::card));

  // A plain button, not the builder's: its own colours, and none of its own when pressed.
  folder_button_ =
      new QPushButton(QStringLiteral("\U0001F4C2  ") + tr("Open Received Folder"), body);
  folder_button_->setObjectName(QStringLiteral("folder_button"));
  folder_button_->setAccessibleName(tr("Open Received Folder"));
  folder_button_->setFont(ui_font(8, true));
  folder_button_->setCursor(Qt::PointingHandCursor);
  folder_button_->setStyleSheet(
      QStringLiteral("QPushButton { background-color: %1; color: %2;"
                     " border: 0px; padding: 8px 10px; }")
          .arg(QLatin1String(Palette::folder_button), QLatin1String(Palette::folder_button_text)));
  connect(folder_button_, &QPushButton::clicked, this, [this] { open_received_folder(); });
  stack->addWidget(margin_box(body, folder_button_, Metrics::folder_button, Palette::card));

  const QString version_text = QStringLiteral("Tolvane v") + QString::fromUtf8(product::VERSION) +
                               QStringLiteral(" \u00B7 ") + tr("Local Network Transfer");
  auto* version = make_label(body, version_text, ui_font(7), Palette::muted_text, Palette::card);
  version->setObjectName(QStringLiteral("version_label"));
  stack->addWidget(
      margin_box(body, version, Metrics::version_line, Palette::card, Qt::AlignHCenter));
}

// The row is created hidden and revealed by show_not_serving. The equal stretches at both ends
// keep its content in the middle.
QWidget* ConnectCard::make_retry_row(QWidget* parent) {
  auto* row_box = new QWidget(parent);
  fill(row_box, Palette::card);
  auto* row = make_row(row_box, Metrics::retry_row);
  retry_button_ = make_button(
      row_box, tr("Try again"), [this] { Q_EMIT retry_requested(); }, true);
  retry_button_->setObjectName(QStringLiteral("retry_button"));
  // The text stays empty until show_not_serving knows the port. The handler reads other_port_ at
  // the click, so this one connection serves whichever port was offered last.
  other_port_button_ = make_button(row_box, QString(), [this] {
    if (other_port_) Q_EMIT port_requested(*other_port_);
  });
  other_port_button_->setObjectName(QStringLiteral("other_port_button"));
  row->addStretch(1);
  row->addWidget(retry_button_);
  row->addSpacing(Metrics::button_gap);
  row->addWidget(other_port_button_);
  row->addStretch(1);
  row_box->hide();
  return row_box;
}

void ConnectCard::show_message(const QString& text, const char* colour) {
  qr_label_->clear_code();  // the card keeps its size
  qr_label_->setFont(ui_font(10, true));
  qr_label_->setStyleSheet(QStringLiteral("QLabel { color: %1; background-color: %2;"
                                          " border: 1px solid %3; padding: 18px; }")
                               .arg(QLatin1String(colour), QLatin1String(Palette::card_header),
                                    QLatin1String(shade(Palette::border))));
  qr_label_->setAlignment(Qt::AlignCenter);
  qr_label_->setWordWrap(true);
  qr_label_->setTextFormat(Qt::PlainText);
  qr_label_->setText(text);
  // The label now holds words, so a screen reader should not announce a picture; show_url sets
  // Graphic again.
  set_accessible_role(qr_label_, QAccessible::StaticText);
  qr_label_->setAccessibleName(text);
  // Only the widgets are emptied; url_ keeps the last address.
  url_label_->clear();
  url_choice_->clear();
  url_row_->hide();
}

void ConnectCard::show_not_serving(const QString& reason, std::optional<quint16> other_port) {
  show_message(reason, Palette::danger);
  // Stored for the button's click handler; nullopt also drops a port offered by an earlier call.
  other_port_ = other_port;
  other_port_button_->setVisible(other_port.has_value());
  if (other_port) other_port_button_->setText(tr("Use port %1").arg(*other_port));
  retry_row_->show();
}

void ConnectCard::show_no_network() {
  show_message(tr("No network \u2014 connect this computer to Wi-Fi or Ethernet"), Palette::text);
  // An earlier show_not_serving may have left the row visible.
  retry_row_->hide();
}

void ConnectCard::show_url(const QString& url, const QStringList& choices) {
  url_ = url;
  retry_row_->hide();
  // Takes back the message's style sheet, word wrap and text. clear() comes before set_code
  // because QLabel's clear removes whatever the label holds, pictures included.
  qr_label_->setStyleSheet(QString());
  qr_label_->setWordWrap(false);
  qr_label_->clear();
  // Only the code is put in upper case; url_, the visible text and the accessible name keep their
  // case.
  qr_label_->set_code(private_ ? url_.toUpper() : url_);
  set_accessible_role(qr_label_, QAccessible::Graphic);
  qr_label_->setAccessibleName(tr("QR code for %1").arg(url_));
  // On one line the key would widen the whole column: the path goes on a line of its own.
  const qsizetype path = url_.indexOf(QLatin1Char('/'), QStringLiteral("http://").size());
  // The search skips the 7 characters of the scheme, so path is the first slash after host and
  // port: with host:8000, 9 characters, it is 7 + 9 = 16, and the text breaks before that slash.
  // Without a path indexOf gives -1 and the URL stays on one line.
  url_label_->setText(private_ && path > 0 ? url_.left(path) + QLatin1Char('\n') + url_.mid(path)
                                           : url_);
  url_choice_->clear();
  // A private link shows the plain label however many choices are passed.
  const bool choose = choices.size() > 1 && !private_;
  if (choose) {
    for (const QString& choice : choices) url_choice_->addItem(choice, choice);
    // url_ should be among the choices; otherwise indexOf gives -1 and the list shows nothing as
    // selected.
    url_choice_->setCurrentIndex(static_cast<int>(choices.indexOf(url_)));
  }
  url_label_->setVisible(!choose);
  url_choice_->setVisible(choose);
  url_row_->show();
}

// private_ must be set before the call to show_url, which reads it to pick the upper-case code and
// the two-line text. That call also puts the card in the serving state, whatever it showed before.
void ConnectCard::make_private() {
  private_ = true;
  // Centres the two lines inside the label; the layout's alignment only centres the label as a
  // whole.
  url_label_->setAlignment(Qt::AlignHCenter);
  const QString hint = tr("Private link \u2014 only phones that scan this code");
  hint_label_->setText(QStringLiteral("\U0001F512 ") + hint);
  // Leaves the lock emoji out of what a screen reader says.
  hint_label_->setAccessibleName(hint);
  show_url(url_);
}

void ConnectCard::open_received_folder() const {
  // The file manager shows the folder; if it has gone, nothing is shown and nothing is made.
  QDesktopServices::openUrl(
      QUrl::fromLocalFile(QFile::decodeName(QByteArray(received_folder_.c_str()))));
}

}  // namespace tolvane
