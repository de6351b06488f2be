#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>
#include <vector>

namespace tolvane {

// A text that phones sent during this run.
struct ReceivedText {
  QString text;
  QDateTime received;  // local time
};

// The texts phones sent during this run, newest first, at most MAX_TEXTS_KEPT; nothing of it
// is written anywhere. GUI thread only.
class TextHistory : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

  // Adds the texts of one poll, oldest first, so the last becomes the newest.
  void add(const QStringList& texts);
  const std::vector<ReceivedText>& texts() const { return texts_; }

 Q_SIGNALS:
  void changed();

 private:
  std::vector<ReceivedText> texts_;  // newest first
};

}  // namespace tolvane
