/*
 * Lists the registry's entries in a table and withdraws those the user picks. tokens_ ties the two
 * together: its element i is the token of row i, so refresh() has to replace it and the rows
 * together. A timer calls refresh() each second; while the tokens are unchanged it touches just
 * the fetch counts, otherwise it rebuilds the rows. Both ways of withdrawing gather log lines
 * first, then emit them, refresh the table and emit withdrawn().
 */
#include "desktop/cards/shares_dialog.h"

#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QSet>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <utility>

#include "core/fmt_size.h"
#include "desktop/style/fonts.h"
#include "desktop/style/metrics.h"
#include "desktop/style/palette.h"
#include "desktop/style/theme.h"
#include "server/share_registry.h"

namespace tolvane {

namespace {

constexpr int REFRESH_MS = 1000;
// COLUMNS comes last, so it equals the number of columns, 3; a new column goes before it.
enum Column { NAME, SIZE, FETCHED, COLUMNS };

// The registry keeps the path in the file system's encoding, as ShareCard stored it, so
// decodeName() turns it back. The size is read from disk here, and a file that no longer exists
// shows as "gone".
QString size_text(const std::string& path) {
  const QFileInfo info(QFile::decodeName(QByteArray::fromStdString(path)));
  if (!info.exists()) return SharesDialog::tr("gone");
  return QString::fromStdString(fmt_size(static_cast<std::uint64_t>(info.size())));
}

QTableWidgetItem* cell(const QString& text, Qt::Alignment align = Qt::AlignLeft) {
  auto* item = new QTableWidgetItem(text);  // an item's text is never markup
  item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
  item->setTextAlignment(align | Qt::AlignVCenter);
  return item;
}

}  // namespace

SharesDialog::SharesDialog(ShareRegistry& shares, QWidget* parent)
    : QDialog(parent), shares_(shares) {
  setObjectName(QStringLiteral("shares_dialog"));
  setWindowTitle(tr("Shared with Phones"));
  setWindowModality(Qt::WindowModal);
  fill(this, Palette::card);
  resize(Metrics::shares_dialog_size);
  auto* stack = make_column(this, Metrics::shares_dialog);

  table_ = new QTableWidget(0, COLUMNS, this);
  table_->setObjectName(QStringLiteral("shares_table"));
  table_->setHorizontalHeaderLabels({tr("Name"), tr("Size"), tr("Fetched")});
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->verticalHeader()->hide();
  table_->horizontalHeader()->setSectionResizeMode(NAME, QHeaderView::Stretch);
  table_->horizontalHeader()->setSectionResizeMode(SIZE, QHeaderView::ResizeToContents);
  table_->horizontalHeader()->setSectionResizeMode(FETCHED, QHeaderView::ResizeToContents);
  table_->setFont(ui_font(9));
  // The window's own selection colours, as in the transfer log.
  table_->setStyleSheet(QStringLiteral("QTableWidget { selection-background-color: %1;"
                                       " selection-color: %2; gridline-color: %3; }")
                            .arg(QLatin1String(Palette::highlight), QLatin1String(Palette::text),
                                 QLatin1String(Palette::border)));
  table_->setWordWrap(false);
  // A long name loses its middle, so its start and its extension stay readable.
  table_->setTextElideMode(Qt::ElideMiddle);
  stack->addWidget(table_, 1);
  connect(table_, &QTableWidget::itemSelectionChanged, this, &SharesDialog::show_state);

  auto* buttons = new QFrame(this);
  fill(buttons, Palette::card);
  auto* row = make_row(buttons, Metrics::dialog_buttons);
  stop_button_ = make_button(buttons, tr("Stop Sharing"), [this] { stop_selected(); });
  stop_button_->setObjectName(QStringLiteral("stop_sharing_button"));
  row->addWidget(stop_button_);
  row->addSpacing(Metrics::button_gap);
  stop_all_button_ = make_button(buttons, tr("Stop Sharing All"), [this] { stop_all(); });
  stop_all_button_->setObjectName(QStringLiteral("stop_all_button"));
  row->addWidget(stop_all_button_);
  row->addStretch(1);
  auto* close_button = make_button(
      buttons, tr("Close"), [this] { close(); }, true);
  close_button->setObjectName(QStringLiteral("close_button"));
  row->addWidget(close_button);
  stack->addWidget(buttons);

  auto* timer = new QTimer(this);
  connect(timer, &QTimer::timeout, this, &SharesDialog::refresh);
  timer->start(REFRESH_MS);
  refresh();
  table_->setFocus();
}

QString SharesDialog::withdrawn_line(const QString& name) {
  return tr("[\u2715 Stopped] %1 no longer shared").arg(name);
}

void SharesDialog::stop_selected() {
  QStringList lines;
  // The rows are left alone during the loop, so their numbers still match tokens_. An entry
  // already gone from the registry gives no log line.
  for (const QModelIndex& index : table_->selectionModel()->selectedRows()) {
    const auto row = static_cast<std::size_t>(index.row());
    if (row >= tokens_.size()) continue;
    if (auto entry = shares_.withdraw(tokens_[row]))
      lines << withdrawn_line(QString::fromStdString(entry->name));
  }
  if (lines.isEmpty()) return;
  Q_EMIT log_lines(lines);
  refresh();
  Q_EMIT withdrawn();
}

void SharesDialog::stop_all() {
  QStringList lines;
  // Takes what the registry holds now, including an entry the table has not picked up since its
  // last refresh.
  for (const auto& [token, entry] : shares_.withdraw_all())
    lines << withdrawn_line(QString::fromStdString(entry.name));
  if (lines.isEmpty()) return;
  Q_EMIT log_lines(lines);
  refresh();
  Q_EMIT withdrawn();
}

void SharesDialog::keyPressEvent(QKeyEvent* event) {
  // Delete withdraws only while the table has the focus; other keys go to QDialog, which closes on
  // Escape.
  if (event->key() == Qt::Key_Delete && table_->hasFocus()) {
    stop_selected();
    return;
  }
  QDialog::keyPressEvent(event);
}

void SharesDialog::refresh() {
  const auto shares = shares_.list();
  std::vector<std::string> tokens;
  tokens.reserve(shares.size());
  for (const auto& [token, entry] : shares) tokens.push_back(token);
  // The same tokens in the same order, say {a, b} again, keep the rows; {a, b} turned into {b}
  // falls through to the rebuild.
  if (tokens == tokens_) {
    // The same entries: only the counts move, and the selection stays as it is.
    for (std::size_t i = 0; i < shares.size(); ++i)
      table_->item(static_cast<int>(i), FETCHED)
          ->setText(QString::number(shares[i].second.fetches));
    return;
  }
  // The selection is noted by token because row numbers shift: with the first of three entries
  // gone, row 2 becomes row 1. It must be read before tokens_ is replaced, as the rows still refer
  // to the old list.
  QSet<QString> selected;
  for (const QModelIndex& index : table_->selectionModel()->selectedRows())
    selected.insert(QString::fromStdString(tokens_[static_cast<std::size_t>(index.row())]));
  // Set before the row count, since removing rows can fire itemSelectionChanged, and show_state()
  // then reads tokens_.
  tokens_ = std::move(tokens);
  table_->setRowCount(static_cast<int>(shares.size()));
  for (std::size_t i = 0; i < shares.size(); ++i) {
    const auto& [token, entry] = shares[i];
    const int row = static_cast<int>(i);
    table_->setItem(row, NAME, cell(QString::fromStdString(entry.name)));
    table_->setItem(row, SIZE,
                    cell(entry.folder ? tr("folder") : size_text(entry.path), Qt::AlignRight));
    table_->setItem(row, FETCHED, cell(QString::number(entry.fetches), Qt::AlignRight));
    if (selected.contains(QString::fromStdString(token))) table_->selectRow(row);
  }
  // Without a current cell, as at the first fill, the keyboard would have no row to start from.
  if (!tokens_.empty() && table_->currentRow() < 0) table_->setCurrentCell(0, NAME);
  show_state();
}

void SharesDialog::show_state() {
  stop_button_->setEnabled(!table_->selectionModel()->selectedRows().isEmpty());
  stop_all_button_->setEnabled(!tokens_.empty());
}

}  // namespace tolvane
