#pragma once

#include <QFrame>
#include <QString>

class QLabel;
class QPushButton;

namespace tolvane {

// One row of the share queue: a frame in the row's colour (`highlight` at even positions, #fffef8
// at odd ones) with a `border` line, the gold accent strip, the file-kind icon, the name on
// one line (cut where the row ends) and the red "✕". The queue view keeps a row only for a
// position in sight and hands it another item as the list scrolls. GUI thread only.
class QueueRow : public QFrame {
  Q_OBJECT

 public:
  explicit QueueRow(QWidget* parent = nullptr);

  // Shows the item named name at position (counted from 0), restyling only what changed; a
  // folder gets the folder icon instead of its kind's.
  void show_item(const QString& name, int position, bool folder = false);
  int position() const { return position_; }

  QLabel* name_label() const { return name_label_; }
  QLabel* icon_label() const { return icon_label_; }
  QPushButton* remove_button() const { return remove_button_; }

 Q_SIGNALS:
  // The "✕" was clicked on the item at position.
  void remove_clicked(int position);

 private:
  void paint(const char* colour);

  QLabel* icon_label_;
  QLabel* name_label_;
  QPushButton* remove_button_;
  int position_ = -1;
  const char* colour_ = nullptr;
  QString name_;
  bool folder_ = false;
};

}  // namespace tolvane
