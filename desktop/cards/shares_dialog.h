#pragma once

#include <QDialog>
#include <QStringList>
#include <string>
#include <vector>

class QPushButton;
class QTableWidget;

namespace tolvane {

class ShareRegistry;

// "Shared with Phones": every entry shared now (name, size, how often fetched), in the order
// shared. "Stop Sharing" (or Delete) withdraws the selected rows, "Stop Sharing All" every
// entry; each withdrawal writes one log line, and a phone's next refresh no longer lists it.
// The counts follow the registry every second. Names are shown as plain text. GUI thread only.
class SharesDialog : public QDialog {
  Q_OBJECT

 public:
  // shares must outlive the dialog.
  explicit SharesDialog(ShareRegistry& shares, QWidget* parent = nullptr);

  // Withdraws the entries of the selected rows.
  void stop_selected();
  // Withdraws every entry.
  void stop_all();

  // "[✕ Stopped] name no longer shared".
  static QString withdrawn_line(const QString& name);

 Q_SIGNALS:
  // Some entries were withdrawn.
  void withdrawn();
  // The withdrawals' log lines, one per entry, in order, to be written in one go.
  void log_lines(const QStringList& msgs);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // The table anew from the registry, the selection kept where its entries still are.
  void refresh();
  void show_state();

  ShareRegistry& shares_;
  std::vector<std::string> tokens_;  // of the table's rows, in order
  QTableWidget* table_ = nullptr;
  QPushButton* stop_button_ = nullptr;
  QPushButton* stop_all_button_ = nullptr;
};

}  // namespace tolvane
