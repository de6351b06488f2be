#pragma once

#include <QStringList>

#include "desktop/style/card_frame.h"

namespace tolvane {

class LiveTransfersView;
class LogBox;

// The transfer log card: 📋 "Transfer Log", and under it the log box, which holds one line per
// message and opens with first_line; above it, while files move, the transfers in flight.
// GUI thread only.
class LogCard : public CardFrame {
  Q_OBJECT

 public:
  // The first line when the server listens (or is about to).
  static QString started_line();

  explicit LogCard(const QString& first_line = started_line(), QWidget* parent = nullptr);

  // Appends "[HH:MM:SS]  " + msg and scrolls to the end.
  void log(const QString& msg);
  // Appends one such line per message, in order, in one go.
  void log_lines(const QStringList& msgs);

  LogBox* log_box() const { return log_box_; }
  // The transfers in flight, above the log.
  LiveTransfersView* live_view() const { return live_view_; }

 private:
  LiveTransfersView* live_view_ = nullptr;
  LogBox* log_box_ = nullptr;
};

}  // namespace tolvane
