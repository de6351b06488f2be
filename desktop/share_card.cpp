#include "desktop/share_card.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QUuid>
#include <QVBoxLayout>
#include <utility>

#include "desktop/fonts.h"
#include "desktop/palette.h"
#include "desktop/queue_row.h"
#include "desktop/theme.h"
#include "server/transfer_state.h"

namespace tolvane {
namespace {

constexpr int QUEUE_AREA_HEIGHT = 138;  // border included; never follows the rows

QStringList dialog_choice(QWidget* dialog_parent) {
  // The home folder first, then the folder of the last choice during this run.
  static QString start_folder = QDir::homePath();
  const QStringList files = QFileDialog::getOpenFileNames(
      dialog_parent, QStringLiteral("Choose files to share"), start_folder);
  if (!files.isEmpty()) start_folder = QFileInfo(files.front()).absolutePath();
  return files;
}

// A version-4 UUID from the system's random source, lower-case 8-4-4-4-12.
QString new_token() { return QUuid::createUuid().toString(QUuid::WithoutBraces); }

}  // namespace

ShareCard::ShareCard(TransferState& state, LogFunction log, QWidget* parent)
    : CardFrame(QStringLiteral("\U0001F4E4"), QStringLiteral("Send File to Mobile"), C.gold,
                parent),
      state_(state),
      log_(std::move(log)),
      choose_files_(dialog_choice) {
  setObjectName(QStringLiteral("share_card"));
  build_body();
  render_queue();
}

void ShareCard::build_body() {
  auto* body = new QFrame(this);
  fill(body, C.card);
  auto* stack = make_column(body, {14, 10, 14, 14});
  body_layout()->addWidget(body);

  auto* button_row = new QFrame(body);
  fill(button_row, C.card);
  auto* buttons = make_row(button_row, {0, 0, 0, 8});
  auto* choose_button =
      make_button(button_row, QStringLiteral("\uFF0B  Choose Files"), [this] { choose(); }, true);
  choose_button->setObjectName(QStringLiteral("choose_button"));
  buttons->addWidget(choose_button);
  buttons->addSpacing(8);
  auto* clear_button = make_button(button_row, QStringLiteral("Clear All"), [this] { clear(); });
  clear_button->setObjectName(QStringLiteral("clear_button"));
  buttons->addWidget(clear_button);
  buttons->addStretch(1);
  stack->addWidget(button_row);

  auto* area = new QFrame(body);
  area->setObjectName(QStringLiteral("queue_area"));
  area->setStyleSheet(QStringLiteral("QFrame#queue_area { background-color: %1;"
                                     " border: 1px solid %2; }")
                          .arg(QLatin1String(C.bg2), QLatin1String(C.border)));
  area->setFixedHeight(QUEUE_AREA_HEIGHT);
  auto* area_layout = make_row(area);
  queue_scroll_ = new QScrollArea(area);
  queue_scroll_->setObjectName(QStringLiteral("queue_scroll"));
  queue_scroll_->setFrameShape(QFrame::NoFrame);
  queue_scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  queue_scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The list always spans the visible width, and the scroll range is exactly the list.
  queue_scroll_->setWidgetResizable(true);
  fill(queue_scroll_->viewport(), C.bg2);
  queue_list_ = new QWidget();
  queue_list_->setObjectName(QStringLiteral("queue_list"));
  fill(queue_list_, C.bg2);
  queue_layout_ = make_column(queue_list_, {1, 1, 1, 1});
  queue_layout_->setSpacing(2);  // each row keeps 1 px on every side
  // The margins sit in a layout of their own: a style sheet may reset a label's margins.
  empty_state_ = new QWidget(queue_list_);
  auto* empty_layout = make_column(empty_state_, {0, 23, 0, 23});  // and the list's 1 px
  empty_label_ = make_label(empty_state_, QStringLiteral("No files chosen \u2014 click Choose Files"),
                            ui_font(8), C.muted, C.bg2);
  empty_label_->setObjectName(QStringLiteral("empty_label"));
  empty_label_->setAlignment(Qt::AlignCenter);
  empty_layout->addWidget(empty_label_);
  queue_layout_->addWidget(empty_state_);
  queue_layout_->addStretch(1);
  queue_scroll_->setWidget(queue_list_);
  area_layout->addWidget(queue_scroll_);
  stack->addWidget(area);

  stack->addSpacing(10);
  share_button_ =
      make_button(body, QStringLiteral("Share with Mobile  \u2192"), [this] { share(); }, true);
  share_button_->setObjectName(QStringLiteral("share_button"));
  stack->addWidget(share_button_);
}

void ShareCard::add_files(const QStringList& paths) {
  for (const QString& path : paths)
    queue_.push_back(QueueItem{path, QFileInfo(path).fileName(), new_token()});
  render_queue();
}

void ShareCard::set_file_chooser(FileChooser chooser) { choose_files_ = std::move(chooser); }

void ShareCard::choose() { add_files(choose_files_(window())); }

void ShareCard::render_queue() {
  // The row whose remove button was clicked is still in its click handler: delete later.
  for (QueueRow* row : rows_) {
    queue_layout_->removeWidget(row);
    row->hide();
    row->deleteLater();
  }
  rows_.clear();

  const bool empty = queue_.empty();
  empty_state_->setVisible(empty);
  share_button_->setEnabled(!empty);
  for (std::size_t i = 0; i < queue_.size(); ++i) {
    auto* row = new QueueRow(queue_[i], static_cast<int>(i), [this, i] { remove(i); },
                             queue_list_);
    // Before the closing stretch, so the rows stack from the top.
    queue_layout_->insertWidget(queue_layout_->count() - 1, row);
    rows_.push_back(row);
  }
}

void ShareCard::remove(std::size_t index) {
  if (index < queue_.size()) queue_.erase(queue_.begin() + static_cast<std::ptrdiff_t>(index));
  render_queue();
}

void ShareCard::clear() {
  queue_.clear();
  render_queue();
}

void ShareCard::share() {
  if (queue_.empty()) return;
  for (const QueueItem& item : queue_) {
    // The path in the file system's own encoding, the name as UTF-8 for the phone.
    state_.register_share(item.token.toStdString(), QFile::encodeName(item.path).toStdString(),
                          item.name.toStdString());
    log_(QStringLiteral("[\u2192 Mobile] ") + item.name + QStringLiteral(" ready for download"));
  }
  queue_.clear();
  render_queue();
  QMessageBox::information(window(), QStringLiteral("Tolvane"),
                           QStringLiteral("Files are ready!\nOpen Tolvane on your phone "
                                          "\u2192 Receive tab \u2192 tap \u2193 Save"));
}

}  // namespace tolvane
