#pragma once

#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

#include "desktop/cards/queue_item.h"
#include "desktop/cards/queue_model.h"
#include "desktop/style/card_frame.h"

class QPushButton;

namespace tolvane {

class QueueRow;
class QueueView;
class SharedNowRow;
class ThumbnailJobs;
class ShareRegistry;

// The share card: 📤 "Send File to Mobile". The user chooses files (or a folder, shared as one
// entry) into the share queue, removes
// single items or clears it, and shares it: every item enters the share registry under its own
// token and gets a "[→ Mobile]" log line, the queue empties and an information box says so.
// The card owns the queue (a list model) and its view. "Share Text…" asks for a text (the
// clipboard's, to start with) and "Texts" asks for the window's list of texts; the window
// does both, and writes the card's log lines, through the signals. GUI thread only.
class ShareCard : public CardFrame {
  Q_OBJECT

 public:
  // Asks the user for files; returns their full paths, empty when cancelled.
  using FileChooser = std::function<QStringList(QWidget* dialog_parent)>;
  // Asks the user for one folder; returns its full path, empty when cancelled.
  using FolderChooser = std::function<QString(QWidget* dialog_parent)>;

  // shares receives the shares and must outlive the card.
  explicit ShareCard(ShareRegistry& shares, QWidget* parent = nullptr);
  ~ShareCard() override;

  // Appends one queue item per path, in order, each with a fresh token, as choosing them in
  // the dialog does; the same path may be queued more than once.
  void add_files(const QStringList& paths);

  // Replaces the file dialog, which by default is the toolkit's dialog for several existing
  // files, "Choose files to share", modal to the window.
  void set_file_chooser(FileChooser chooser);
  // Replaces the folder dialog ("Choose a folder to share", the toolkit's own, modal).
  void set_folder_chooser(FolderChooser chooser);

  const std::vector<QueueItem>& queue() const { return queue_.items(); }
  // Makes the thumbnails of the pictures shared (off the GUI thread).
  ThumbnailJobs& thumbnails() { return *thumbnails_; }

  // The rows in sight, top to bottom; the items out of sight have none.
  const std::vector<QueueRow*>& rows() const;

 public Q_SLOTS:
  // "Choose Files": asks for files and queues those chosen.
  void choose_files();
  // "Choose Folder…": asks for a folder and queues it as one entry.
  void choose_folder();

 Q_SIGNALS:
  // Transfer log lines, one per message, in order, to be written in one go.
  void log_lines(const QStringList& msgs);
  // The user shared this text in the "Share Text…" dialog.
  void share_text_requested(const QString& text);
  // The user pressed "Texts".
  void texts_requested();
  // The queue was shared: the names of its files, in order, before the information box shows.
  void shared(const QStringList& names);

 private:
  void build_body();
  void ask_for_text();
  void show_state();
  void share();

  ShareRegistry& shares_;
  FileChooser choose_files_;
  FolderChooser choose_folder_;

  QueueModel queue_;
  QueueView* queue_view_ = nullptr;  // scrolls the rows inside the queue area
  QPushButton* share_button_ = nullptr;
  SharedNowRow* shared_now_ = nullptr;  // how many are shared now, and the list to withdraw
  std::unique_ptr<ThumbnailJobs> thumbnails_;
};

}  // namespace tolvane
