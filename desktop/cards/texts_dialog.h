#pragma once

#include <QDialog>
#include <QStringList>

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace tolvane {

class SharedTexts;
class TextHistory;

// The "Texts" window: the texts phones sent during this run, newest first, each with Copy and,
// for a web link, Open; under them the texts the desktop shares, each with Copy and Stop
// Sharing, and Stop Sharing All. Every text shows as one line of plain text. Not modal: it
// follows the history as texts arrive; refresh() rereads the shared texts. GUI thread only.
class TextsDialog : public QDialog {
  Q_OBJECT

 public:
  // Both must outlive the dialog.
  TextsDialog(const TextHistory& history, SharedTexts& shared, QWidget* parent = nullptr);

  // Shows both lists anew.
  void refresh();

 Q_SIGNALS:
  // Texts the user stopped sharing, as their previews, for the log.
  void withdrawn(const QStringList& previews);

 private:
  void fill_received();
  void fill_shared();
  void withdraw(const QString& id, const QString& preview);
  void withdraw_all();

  const TextHistory& history_;
  SharedTexts& shared_;
  QVBoxLayout* received_rows_ = nullptr;
  QVBoxLayout* shared_rows_ = nullptr;
  QPushButton* withdraw_all_ = nullptr;
};

}  // namespace tolvane
