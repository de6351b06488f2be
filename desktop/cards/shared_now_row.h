#pragma once

#include <QFrame>
#include <QStringList>

class QLabel;
class QPushButton;

namespace tolvane {

class ShareRegistry;

// The line under "Share with Mobile" that says how many entries phones can fetch now, with
// "Manage Shares…", which opens the list of them (SharesDialog) to withdraw some or all. It
// reads the registry's count every second and whenever refresh() is called; the withdrawals'
// log lines come out of log_lines. GUI thread only.
class SharedNowRow : public QFrame {
  Q_OBJECT

 public:
  // shares must outlive the row.
  explicit SharedNowRow(ShareRegistry& shares, QWidget* parent = nullptr);

  // Shows the count now.
  void refresh();

  // "Nothing shared now", "1 entry shared now", "3 entries shared now".
  static QString count_text(std::size_t count);

 Q_SIGNALS:
  // Log lines of withdrawn entries, in order, to be written in one go.
  void log_lines(const QStringList& msgs);

 private:
  void manage();

  ShareRegistry& shares_;
  QLabel* count_label_ = nullptr;
  QPushButton* manage_button_ = nullptr;
};

}  // namespace tolvane
