/*
 * Builds the card with its queue and turns that queue into shares that phones can fetch. Paths
 * come from the two chooser functions or from add_files() and land in queue_, whose model signals
 * drive show_state(), so the share button follows the row count. share() walks the queue once to
 * register the items and start thumbnails for the files, then logs, empties the queue, announces
 * the names and shows a modal box. Text requests leave as signals for the window to handle.
 */
#include "desktop/cards/share_card.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>

#include "desktop/cards/queue_view.h"
#include "desktop/cards/share_text_dialog.h"
#include "desktop/cards/shared_now_row.h"
#include "desktop/platform/thumbnail_jobs.h"
#include "desktop/style/contrast.h"
#include "desktop/style/metrics.h"
#include "desktop/style/palette.h"
#include "desktop/style/theme.h"
#include "server/share_registry.h"

namespace tolvane {
namespace {

QStringList dialog_choice(QWidget* dialog_parent) {
  // The home folder first, then the folder of the last choice during this run.
  static QString start_folder = QDir::homePath();
  const QStringList files = QFileDialog::getOpenFileNames(
      dialog_parent, ShareCard::tr("Choose files to share"), start_folder);
  // The first path decides: /home/u/docs/a.txt makes the next dialog open in /home/u/docs. The
  // check keeps the empty list of a cancelled dialog from reaching front().
  if (!files.isEmpty()) start_folder = QFileInfo(files.front()).absolutePath();
  return files;
}

QString folder_dialog_choice(QWidget* dialog_parent) {
  static QString start_folder = QDir::homePath();
  const QString folder = QFileDialog::getExistingDirectory(
      dialog_parent, ShareCard::tr("Choose a folder to share"), start_folder);
  // absolutePath() of a folder is its parent: after /home/u/pics/trip the next dialog opens in
  // /home/u/pics, beside the folder just chosen. This start folder is separate from the one for
  // files.
  if (!folder.isEmpty()) start_folder = QFileInfo(folder).absolutePath();
  return folder;
}

}  // namespace

ShareCard::ShareCard(ShareRegistry& shares, QWidget* parent)
    : CardFrame(QStringLiteral("\U0001F4E4"), tr("Send File to Mobile"), Palette::gold, parent),
      shares_(shares),
      choose_files_(dialog_choice),
      choose_folder_(folder_dialog_choice),
      thumbnails_(std::make_unique<ThumbnailJobs>(shares)) {
  setObjectName(QStringLiteral("share_card"));
  // The body comes first because show_state() uses share_button_, which is null until build_body()
  // has made it.
  build_body();
  // The button state hangs on these model signals, so code that changes the queue does not call
  // show_state() itself.
  connect(&queue_, &QueueModel::rowsInserted, this, &ShareCard::show_state);
  connect(&queue_, &QueueModel::rowsRemoved, this, &ShareCard::show_state);
  connect(&queue_, &QueueModel::modelReset, this, &ShareCard::show_state);
  show_state();
}

void ShareCard::build_body() {
  auto* body = new QFrame(this);
  fill(body, Palette::card);
  auto* stack = make_column(body, Metrics::share_body);
  body_layout()->addWidget(body);

  auto* button_row = new QFrame(body);
  fill(button_row, Palette::card);
  auto* buttons = make_row(button_row, Metrics::share_buttons);
  auto* choose_button = make_button(
      button_row, QStringLiteral("\uFF0B  ") + tr("Choose Files"), [this] { choose_files(); },
      true);
  choose_button->setObjectName(QStringLiteral("choose_button"));
  choose_button->setAccessibleName(tr("Choose Files"));
  buttons->addWidget(choose_button);
  buttons->addSpacing(Metrics::button_gap);
  auto* folder_button =
      make_button(button_row, tr("Choose Folder\u2026"), [this] { choose_folder(); });
  folder_button->setObjectName(QStringLiteral("choose_folder_button"));
  buttons->addWidget(folder_button);
  buttons->addSpacing(Metrics::button_gap);
  auto* clear_button = make_button(button_row, tr("Clear All"), [this] { queue_.clear(); });
  clear_button->setObjectName(QStringLiteral("clear_button"));
  buttons->addWidget(clear_button);
  buttons->addStretch(1);
  auto* text_button = make_button(button_row, tr("Share Text\u2026"), [this] { ask_for_text(); });
  text_button->setObjectName(QStringLiteral("share_text_button"));
  buttons->addWidget(text_button);
  buttons->addSpacing(Metrics::button_gap);
  auto* texts_button = make_button(button_row, tr("Texts"), [this] { Q_EMIT texts_requested(); });
  texts_button->setObjectName(QStringLiteral("texts_button"));
  buttons->addWidget(texts_button);
  stack->addWidget(button_row);

  auto* area = new QFrame(body);
  area->setObjectName(QStringLiteral("queue_area"));
  // The selector names the object, so the background and border stay on this frame and off the
  // widgets inside it.
  area->setStyleSheet(
      QStringLiteral("QFrame#queue_area { background-color: %1;"
                     " border: 1px solid %2; }")
          .arg(QLatin1String(Palette::inset), QLatin1String(shade(Palette::border))));
  area->setFixedHeight(Metrics::queue_area_height);
  auto* area_layout = make_row(area);
  queue_view_ = new QueueView(area);
  queue_view_->setObjectName(QStringLiteral("queue_scroll"));
  queue_view_->set_model(&queue_);
  area_layout->addWidget(queue_view_);
  stack->addWidget(area);

  stack->addSpacing(Metrics::queue_to_share_button);
  // The arrow points the way the text reads.
  const QString forward = layoutDirection() == Qt::RightToLeft ? QStringLiteral("  \u2190")
                                                               : QStringLiteral("  \u2192");
  // The arrow is added outside tr(), so translators see the words alone; it is picked once, when
  // the card is built.
  share_button_ = make_button(
      body, tr("Share with Mobile") + forward, [this] { share(); }, true);
  share_button_->setObjectName(QStringLiteral("share_button"));
  share_button_->setAccessibleName(tr("Share with Mobile"));
  stack->addWidget(share_button_);
  shared_now_ = new SharedNowRow(shares_, body);
  // Signal to signal: log lines of withdrawals made through the row leave by the card's own
  // log_lines.
  connect(shared_now_, &SharedNowRow::log_lines, this, &ShareCard::log_lines);
  stack->addWidget(shared_now_);
}

// Defined here because unique_ptr needs the full ThumbnailJobs type to delete it, and the header
// only declares that class.
ShareCard::~ShareCard() = default;

void ShareCard::add_files(const QStringList& paths) { queue_.append(paths); }

void ShareCard::set_file_chooser(FileChooser chooser) { choose_files_ = std::move(chooser); }

const std::vector<QueueRow*>& ShareCard::rows() const { return queue_view_->rows(); }

void ShareCard::set_folder_chooser(FolderChooser chooser) { choose_folder_ = std::move(chooser); }

void ShareCard::choose_files() { add_files(choose_files_(window())); }

void ShareCard::ask_for_text() {
  // Window-modal and not waited for: the poll and the log go on while it is open.
  auto* dialog = new ShareTextDialog(QGuiApplication::clipboard()->text(), window());
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  // The dialog is deleted later from the event loop, so its text can still be read while accepted
  // is being delivered. Cancel emits nothing.
  connect(dialog, &QDialog::accepted, this,
          [this, dialog] { Q_EMIT share_text_requested(dialog->text()); });
  dialog->open();
}

void ShareCard::choose_folder() {
  const QString folder = choose_folder_(window());
  // The check matters because {folder} with an empty string is a list of one path, not an empty
  // list: a cancelled dialog would otherwise queue an empty path.
  if (!folder.isEmpty()) add_files({folder});
}

void ShareCard::show_state() { share_button_->setEnabled(queue_.rowCount() > 0); }

void ShareCard::share() {
  if (queue_.rowCount() == 0) return;
  QStringList lines;
  QStringList names;
  lines.reserve(queue_.rowCount());
  for (const QueueItem& item : queue_.items()) {
    // The path in the file system's own encoding, the name as UTF-8 for the phone.
    shares_.add(item.token.toStdString(), QFile::encodeName(item.path).toStdString(),
                item.name.toStdString(), item.folder);
    // A folder gets no thumbnail. The item is already in the registry under the same token when
    // the thumbnail is asked for.
    if (!item.folder) thumbnails_->make(item.token, item.path);
    lines << tr("[\u2192 Mobile] %1 ready for download").arg(item.name);
    names << item.name;
  }
  Q_EMIT log_lines(lines);  // one batch, however many files
  // The loop reads the items by reference, so the queue is emptied after it; lines and names hold
  // their own copies.
  queue_.clear();
  Q_EMIT shared(names);
  shared_now_->refresh();
  // The box shows only the program's own words, and never takes them as markup.
  QMessageBox box(QMessageBox::Information, QStringLiteral("Tolvane"),
                  tr("Files are ready!\nOpen Tolvane on your phone "
                     "\u2192 Receive tab \u2192 tap \u2193 Save"),
                  QMessageBox::Ok, window());
  box.setTextFormat(Qt::PlainText);
  // Read out in words, without the arrows.
  if (auto* text = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
    text->setAccessibleName(
        tr("Files are ready! Open Tolvane on your phone, then the Receive tab, and tap Save."));
  // exec() waits in a nested event loop until the box is closed, so it stands last: by now the
  // queue is empty, the signals are out and the count is fresh.
  box.exec();
}

}  // namespace tolvane
