#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

class QWidget;

namespace tolvane {

class ReceivedTexts;
class SharedTexts;
class TextHistory;
class TextsDialog;

// The window's side of texts: it takes what phones sent at each poll (clipboard, log line,
// history, notice), shares texts with phones, and shows the "Texts" window. It tells the
// window what to log and to announce through its signals. GUI thread only; the stores must
// outlive it.
class TextExchange : public QObject {
  Q_OBJECT

 public:
  // The longest first line a log line shows of a text.
  static constexpr qsizetype LOG_PREVIEW_CHARS = 100;

  // `window` owns it and parents the "Texts" window.
  TextExchange(QWidget* window, ReceivedTexts& received, SharedTexts& shared);

  // Takes the texts phones sent since the last call: each gets a "[↓ Text] " log line and
  // joins the history; the last one goes to the clipboard and is announced.
  void take();

  // Shares a text with phones, with a "[→ Mobile] Text: " log line; an empty or too long
  // text is not shared and gets a log line that says why.
  void share(const QString& text);

  // Shows the "Texts" window (made on first use), in front.
  void show_list();

  const TextHistory& history() const { return *history_; }
  // The "Texts" window once shown; nullptr before.
  TextsDialog* list_window() const;

 Q_SIGNALS:
  void log_lines(const QStringList& msgs);
  // The text that was put on the clipboard, for the desktop notice.
  void arrived(const QString& text);

 private:
  QWidget* window_;
  ReceivedTexts& received_;
  SharedTexts& shared_;
  TextHistory* history_;
  QPointer<TextsDialog> list_;
};

}  // namespace tolvane
