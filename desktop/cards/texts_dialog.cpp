/*
 * Shows two lists, the texts phones sent and the texts shared with them, with buttons to copy,
 * open or withdraw. A list is thrown away and built anew on a change: the history's changed()
 * signal rebuilds the received one, while the shared one is rebuilt by refresh() and after a
 * withdrawal made here, so a change to SharedTexts from elsewhere needs a refresh() call. A
 * stretch closes each column, and rows are inserted just before it. history_ and shared_ are
 * references and must outlive the dialog.
 */
#include "desktop/cards/texts_dialog.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include "desktop/cards/text_history.h"
#include "desktop/style/fonts.h"
#include "desktop/style/metrics.h"
#include "desktop/style/palette.h"
#include "desktop/style/theme.h"
#include "desktop/text_preview.h"
#include "desktop/web_link.h"
#include "server/shared_texts.h"

namespace tolvane {
namespace {

constexpr qsizetype PREVIEW_CHARS = 90;
constexpr int COPIED_MS = 1500;

// Takes out everything, the closing stretch included, so callers add that again before inserting
// rows. A layout does not own its widgets, so widget and item are deleted separately; for the
// stretch widget() is null, which delete accepts. Widgets go at once, so this must not run inside
// a click of a button in these rows.
void clear_rows(QVBoxLayout* rows) {
  while (QLayoutItem* item = rows->takeAt(0)) {
    delete item->widget();
    delete item;
  }
}

// A scrolling list inside `parent`'s column, under a section title; returns the rows' column.
QVBoxLayout* add_section(QWidget* parent, QVBoxLayout* column, const QString& title,
                         const QString& object_name) {
  column->addWidget(
      make_label(parent, title, ui_font(9, true), Palette::secondary_text, Palette::card));
  column->addSpacing(Metrics::texts_heading_gap);
  auto* scroll = new QScrollArea(parent);
  scroll->setObjectName(object_name);
  scroll->setWidgetResizable(true);
  scroll->setFixedHeight(Metrics::texts_list_height);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setStyleSheet(
      QStringLiteral("QScrollArea { border: 1px solid %1; }").arg(QLatin1String(Palette::border)));
  auto* list = new QFrame(scroll);
  fill(list, Palette::inset);
  auto* rows = make_column(list, Metrics::texts_list);
  rows->setSpacing(Metrics::texts_list_gap);
  // The stretch takes up the spare height, so a few rows stay at the top.
  rows->addStretch(1);
  scroll->setWidget(list);
  column->addWidget(scroll);
  return rows;
}

// One text's row: its one-line preview over when it came, then its buttons.
QFrame* text_row(QWidget* parent, const QString& preview, const QString& when) {
  auto* row = new QFrame(parent);
  row->setObjectName(QStringLiteral("text_row"));
  fill(row, Palette::card);
  auto* line = make_row(row, Metrics::text_row);
  auto* words = new QFrame(row);
  fill(words, Palette::card);
  auto* stack = make_column(words);
  auto* text = make_label(words, preview, ui_font(9), Palette::text, Palette::card);
  text->setObjectName(QStringLiteral("text_preview"));
  text->setTextInteractionFlags(Qt::TextSelectableByMouse);
  stack->addWidget(text);
  stack->addWidget(make_label(words, when, ui_font(8), Palette::muted_text, Palette::card));
  line->addWidget(words, 1);
  return row;
}

QPushButton* add_button(QFrame* row, const QString& label, std::function<void()> action) {
  auto* button = make_button(row, label, std::move(action));
  button->setObjectName(label);
  // Relies on make_row() having given the row a QHBoxLayout; static_cast checks nothing at run
  // time.
  static_cast<QHBoxLayout*>(row->layout())->addSpacing(Metrics::text_row_button_gap);
  static_cast<QHBoxLayout*>(row->layout())->addWidget(button);
  return button;
}

// Copy: the whole text on the clipboard, and the button says so for a moment.
void add_copy_button(QFrame* row, const QString& text) {
  // The action passed is empty because the real one needs the button itself, which exists only
  // after this call.
  QPushButton* button = add_button(row, TextsDialog::tr("Copy"), [] {});
  // The text is captured by value, so copying does not depend on the list it came from. The button
  // is the timer's context: if a rebuild deletes it within COPIED_MS, the callback is dropped.
  QObject::connect(button, &QPushButton::clicked, button, [button, text] {
    QGuiApplication::clipboard()->setText(text);
    button->setText(TextsDialog::tr("Copied \u2713"));
    QTimer::singleShot(COPIED_MS, button, [button] { button->setText(TextsDialog::tr("Copy")); });
  });
}

QString time_text(const QDateTime& when) {
  return QLocale().toString(when.time(), QLocale::ShortFormat);
}

void add_empty_line(QVBoxLayout* rows, QWidget* parent, const QString& text) {
  auto* label = make_label(parent, text, ui_font(9), Palette::muted_text, Palette::inset);
  label->setObjectName(QStringLiteral("empty_line"));
  // count() - 1 is the place just before the stretch; in a fresh column holding nothing else it is
  // 0.
  rows->insertWidget(rows->count() - 1, label);
}

}  // namespace

TextsDialog::TextsDialog(const TextHistory& history, SharedTexts& shared, QWidget* parent)
    : QDialog(parent), history_(history), shared_(shared) {
  setObjectName(QStringLiteral("texts_dialog"));
  setWindowTitle(tr("Texts \u2014 Tolvane"));
  fill(this, Palette::card);
  resize(Metrics::texts_dialog_size);
  auto* column = make_column(this, Metrics::text_dialog);
  received_rows_ =
      add_section(this, column, tr("From phones, this run"), QStringLiteral("received_texts"));
  column->addSpacing(Metrics::texts_section_gap);
  shared_rows_ =
      add_section(this, column, tr("Shared with phones"), QStringLiteral("shared_texts"));
  column->addSpacing(Metrics::texts_buttons_gap);

  auto* buttons = new QFrame(this);
  fill(buttons, Palette::card);
  auto* row = make_row(buttons);
  withdraw_all_ = make_button(buttons, tr("Stop Sharing All"), [this] { withdraw_all(); });
  withdraw_all_->setObjectName(QStringLiteral("withdraw_all_button"));
  row->addWidget(withdraw_all_);
  row->addStretch(1);
  // Close hides the dialog and keeps it, so its connection to the history goes on filling the
  // received list.
  auto* close = make_button(
      buttons, tr("Close"), [this] { hide(); }, true);
  close->setObjectName(QStringLiteral("close_button"));
  row->addWidget(close);
  column->addWidget(buttons);

  connect(&history_, &TextHistory::changed, this, &TextsDialog::fill_received);
  refresh();
}

void TextsDialog::refresh() {
  fill_received();
  fill_shared();
}

void TextsDialog::fill_received() {
  QWidget* list = received_rows_->parentWidget();
  clear_rows(received_rows_);
  received_rows_->addStretch(1);
  if (history_.texts().empty())
    add_empty_line(received_rows_, list, tr("No texts from phones yet."));
  for (const ReceivedText& received : history_.texts()) {
    QFrame* row = text_row(list, text_preview(received.text, PREVIEW_CHARS),
                           tr("Received %1").arg(time_text(received.received)));
    const QString text = received.text;
    // The Open button appears only when web_link() gives a valid URL for the text.
    if (const QUrl link = web_link(text); link.isValid())
      add_button(row, tr("Open"), [link] { QDesktopServices::openUrl(link); });
    add_copy_button(row, text);
    // Inserting before the stretch keeps the history's order, newest at the top.
    received_rows_->insertWidget(received_rows_->count() - 1, row);
  }
}

void TextsDialog::fill_shared() {
  QWidget* list = shared_rows_->parentWidget();
  clear_rows(shared_rows_);
  shared_rows_->addStretch(1);
  const std::vector<SharedText> texts = shared_.list();
  if (texts.empty()) add_empty_line(shared_rows_, list, tr("No texts shared."));
  withdraw_all_->setEnabled(!texts.empty());
  for (const SharedText& shared : texts) {
    const QString text = QString::fromStdString(shared.text);
    const QString preview = text_preview(text, PREVIEW_CHARS);
    // The row shows a clock time, so whole seconds will do; duration_cast drops the fraction, and
    // 12.9 s gives 12.
    const QDateTime when = QDateTime::fromSecsSinceEpoch(
        std::chrono::duration_cast<std::chrono::seconds>(shared.shared.time_since_epoch()).count());
    QFrame* row = text_row(list, preview, tr("Shared %1").arg(time_text(when)));
    add_copy_button(row, text);
    const QString id = QString::fromStdString(shared.id);
    add_button(row, tr("Stop Sharing"), [this, id, preview] { withdraw(id, preview); });
    shared_rows_->insertWidget(shared_rows_->count() - 1, row);
  }
}

// id and preview are copied into the queued call, because the references point into the lambda of
// a button that may be gone by then. A text already removed gives no signal, but the list is still
// rebuilt.
void TextsDialog::withdraw(const QString& id, const QString& preview) {
  // Later, from the row's own button: the rows are rebuilt, which deletes that button.
  QMetaObject::invokeMethod(
      this,
      [this, id, preview] {
        if (shared_.remove(id.toStdString())) Q_EMIT withdrawn({preview});
        fill_shared();
      },
      Qt::QueuedConnection);
}

// The previews are taken before clear(), as the texts are gone after it. The list can be rebuilt
// at once here, since the button that calls this sits outside the rows.
void TextsDialog::withdraw_all() {
  QStringList previews;
  for (const SharedText& shared : shared_.list())
    previews << text_preview(QString::fromStdString(shared.text), PREVIEW_CHARS);
  shared_.clear();
  if (!previews.isEmpty()) Q_EMIT withdrawn(previews);
  fill_shared();
}

}  // namespace tolvane
