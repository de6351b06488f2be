/*
 * Moves texts between the phone-facing stores and the desktop. Incoming texts are drained in one
 * batch by take(), which updates the clipboard and history before it emits signals. Outgoing ones
 * pass through share(), where the shared store decides whether to accept them. The list window
 * reads the same history and shared store, so both directions meet there.
 */
#include "desktop/text_exchange.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QWidget>

#include "core/constants.h"
#include "desktop/cards/text_history.h"
#include "desktop/cards/texts_dialog.h"
#include "desktop/text_preview.h"
#include "server/received_texts.h"
#include "server/shared_texts.h"

namespace tolvane {

TextExchange::TextExchange(QWidget* window, ReceivedTexts& received, SharedTexts& shared)
    : QObject(window),
      window_(window),
      received_(received),
      shared_(shared),
      history_(new TextHistory(this)) {}

void TextExchange::take() {
  ReceivedTexts::Batch batch = received_.take();
  // An empty batch must leave the clipboard alone, and texts.back() below needs at least one text.
  if (batch.texts.empty()) return;
  QStringList texts;
  QStringList lines;
  // The dropped texts are older than those kept, so their line comes first.
  if (batch.dropped > 0)
    lines << tr("\u2026 %n older texts came faster than they could be kept", nullptr,
                static_cast<int>(batch.dropped));
  for (const std::string& bytes : batch.texts) {
    texts << QString::fromStdString(bytes);
    lines << tr("[\u2193 Text] %1").arg(text_preview(texts.back(), LOG_PREVIEW_CHARS));
  }
  // The clipboard holds one text: the newest, as if each had been copied in turn.
  QGuiApplication::clipboard()->setText(texts.back());
  history_->add(texts);
  Q_EMIT log_lines(lines);
  Q_EMIT arrived(texts.back());
}

void TextExchange::share(const QString& text) {
  const SharedTexts::Added added = shared_.add(text.toStdString());
  switch (added.refusal) {
    case SharedTexts::Refusal::None:
      break;
    case SharedTexts::Refusal::Empty:
      Q_EMIT log_lines({tr("Not shared: the text is empty")});
      return;
    case SharedTexts::Refusal::TooLarge:
      Q_EMIT log_lines(
          {tr("Not shared: the text is larger than %1 KB").arg(MAX_TEXT_BYTES / 1024)});
      return;
    case SharedTexts::Refusal::NotUtf8:  // not from a QString, which converts to UTF-8
      Q_EMIT log_lines({tr("Not shared: the text is not valid UTF-8")});
      return;
  }
  Q_EMIT log_lines({tr("[\u2192 Mobile] Text: %1").arg(text_preview(text, LOG_PREVIEW_CHARS))});
  // Null until show_list() has made the window; later shares must appear in it at once.
  if (list_) list_->refresh();
}

TextsDialog* TextExchange::list_window() const { return list_; }

void TextExchange::show_list() {
  // The QPointer turns null if the window is destroyed, so a new one is made and connected;
  // otherwise the connection is made just once.
  if (!list_) {
    list_ = new TextsDialog(*history_, shared_, window_);
    connect(list_, &TextsDialog::withdrawn, this, [this](const QStringList& previews) {
      QStringList lines;
      for (const QString& preview : previews)
        lines << tr("[\u2192 Mobile] Stopped sharing text: %1").arg(preview);
      Q_EMIT log_lines(lines);
    });
  }
  // Picks up texts shared before the window existed.
  list_->refresh();
  list_->show();
  list_->raise();
  list_->activateWindow();
}

}  // namespace tolvane
