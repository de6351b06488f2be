#pragma once

#include <QFrame>
#include <functional>

#include "desktop/queue_item.h"

class QLabel;
class QPushButton;

namespace tolvane {

// One row of the share queue: a frame in the row's colour (`gold3` at even positions, #fffef8
// at odd ones) with a `border` line, the gold accent strip, the file-kind icon, the name on
// one line (cut where the row ends) and the red "✕" that runs on_remove. GUI thread only.
class QueueRow : public QFrame {
  Q_OBJECT

 public:
  QueueRow(const QueueItem& item, int position, std::function<void()> on_remove,
           QWidget* parent = nullptr);

  QLabel* name_label() const { return name_label_; }
  QPushButton* remove_button() const { return remove_button_; }

 private:
  QLabel* name_label_;
  QPushButton* remove_button_;
};

}  // namespace tolvane
