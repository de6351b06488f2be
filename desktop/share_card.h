#pragma once

#include <QStringList>
#include <functional>
#include <vector>

#include "desktop/card_frame.h"
#include "desktop/queue_item.h"

class QLabel;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

namespace tolvane {

class QueueRow;
class TransferState;

// The share card: 📤 "Send File to Mobile". The user chooses files into the share queue, removes
// single items or clears it, and shares it: every item enters the share registry under its own
// token and gets a "[→ Mobile]" log line, the queue empties and an information box says so.
// The card owns the queue and its rows. GUI thread only.
class ShareCard : public CardFrame {
  Q_OBJECT

 public:
  using LogFunction = std::function<void(const QString& msg)>;
  // Asks the user for files; returns their full paths, empty when cancelled.
  using FileChooser = std::function<QStringList(QWidget* dialog_parent)>;

  // state receives the shares and must outlive the card; log writes one transfer log line.
  ShareCard(TransferState& state, LogFunction log, QWidget* parent = nullptr);

  // Appends one queue item per path, in order, each with a fresh token, as choosing them in
  // the dialog does; the same path may be queued more than once. Re-renders the queue.
  void add_files(const QStringList& paths);

  // Replaces the file dialog, which by default is the toolkit's dialog for several existing
  // files, "Choose files to share", modal to the window.
  void set_file_chooser(FileChooser chooser);

  const std::vector<QueueItem>& queue() const { return queue_; }
  // The rows shown, one per queue item, in queue order.
  const std::vector<QueueRow*>& rows() const { return rows_; }

 private:
  void build_body();
  void choose();
  void render_queue();
  void remove(std::size_t index);
  void clear();
  void share();

  TransferState& state_;
  LogFunction log_;
  FileChooser choose_files_;

  std::vector<QueueItem> queue_;
  std::vector<QueueRow*> rows_;
  QScrollArea* queue_scroll_ = nullptr;  // scrolls queue_list_ inside the 138 px queue area
  QWidget* queue_list_ = nullptr;        // the rows, one under the other
  QVBoxLayout* queue_layout_ = nullptr;
  QWidget* empty_state_ = nullptr;  // the empty-state label with its margins
  QLabel* empty_label_ = nullptr;
  QPushButton* share_button_ = nullptr;
};

}  // namespace tolvane
