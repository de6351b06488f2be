#pragma once

#include <QFrame>
#include <QStringList>
#include <functional>

class QLabel;
class QPushButton;

namespace tolvane {

class ShareRegistry;

// The line under "Share with Mobile" that says how many entries phones can fetch now, with
// "Manage Shares…", which opens the list of them (SharesDialog) to withdraw some or all. It
// reads the registry's count every second and whenever refresh() is called. GUI thread only.
class SharedNowRow : public QFrame {
  Q_OBJECT

 public:
  using LogFunction = std::function<void(const QStringList& msgs)>;

  // shares must outlive the row; log writes the withdrawals' lines.
  SharedNowRow(ShareRegistry& shares, LogFunction log, QWidget* parent = nullptr);

  // Shows the count now.
  void refresh();

  // "Nothing shared now", "1 entry shared now", "3 entries shared now".
  static QString count_text(std::size_t count);

 private:
  void manage();

  ShareRegistry& shares_;
  LogFunction log_;
  QLabel* count_label_ = nullptr;
  QPushButton* manage_button_ = nullptr;
};

}  // namespace tolvane
