/*
 * Lets the user edit a text and accept it when its size suits the phones. Each change of the box
 * runs check(), which sets both the message line and the OK button, so the two agree. The caller
 * reads text() once the dialog is accepted; the dialog itself sends the text nowhere.
 */
#include "desktop/cards/share_text_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/constants.h"
#include "desktop/style/fonts.h"
#include "desktop/style/metrics.h"
#include "desktop/style/palette.h"
#include "desktop/style/theme.h"

namespace tolvane {

ShareTextDialog::ShareTextDialog(const QString& initial, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("share_text_dialog"));
  setWindowTitle(tr("Share Text \u2014 Tolvane"));
  fill(this, Palette::card);
  resize(Metrics::share_text_dialog_size);
  auto* column = make_column(this, Metrics::text_dialog);
  column->addWidget(make_label(this, tr("Text or link for the phones to copy:"), ui_font(9, true),
                               Palette::text, Palette::card));
  column->addSpacing(Metrics::text_dialog_gap);
  box_ = new QPlainTextEdit(this);
  box_->setObjectName(QStringLiteral("share_text_box"));
  box_->setFont(ui_font(10));
  // Tab moves on to the buttons instead of typing a tab character.
  box_->setTabChangesFocus(true);
  box_->setPlainText(initial);
  box_->selectAll();  // typing replaces what the clipboard brought
  column->addWidget(box_, 1);
  column->addSpacing(Metrics::text_dialog_hint_gap);
  problem_ = make_label(this, QString(), ui_font(8), Palette::secondary_text, Palette::card);
  problem_->setObjectName(QStringLiteral("share_text_problem"));
  column->addWidget(problem_);
  column->addSpacing(Metrics::text_dialog_gap);

  auto* buttons = new QFrame(this);
  fill(buttons, Palette::card);
  auto* row = make_row(buttons);
  row->addStretch(1);
  auto* cancel = make_button(buttons, tr("Cancel"), [this] { reject(); });
  cancel->setObjectName(QStringLiteral("cancel_button"));
  row->addWidget(cancel);
  row->addSpacing(Metrics::button_gap);
  ok_ = make_button(
      buttons, tr("OK"), [this] { accept(); }, true);
  ok_->setObjectName(QStringLiteral("ok_button"));
  row->addWidget(ok_);
  column->addWidget(buttons);

  connect(box_, &QPlainTextEdit::textChanged, this, &ShareTextDialog::check);
  // setPlainText() ran before the connection was made, so the initial text is checked by hand,
  // once the label and the OK button exist.
  check();
  box_->setFocus();
}

QString ShareTextDialog::text() const { return box_->toPlainText(); }

void ShareTextDialog::check() {
  // The limit is on UTF-8 bytes, not characters: "é" counts as 2 and "→" as 3.
  const qsizetype bytes = text().toUtf8().size();
  const bool too_long = static_cast<std::uint64_t>(bytes) > MAX_TEXT_BYTES;
  problem_->setText(too_long
                        ? tr("Too long for the phones: %1 KB at most").arg(MAX_TEXT_BYTES / 1024)
                        : QString());
  // An empty box disables OK without a message; a text of exactly MAX_TEXT_BYTES still passes.
  ok_->setEnabled(bytes > 0 && !too_long);
}

}  // namespace tolvane
