#pragma once

#include <QString>
#include <QWidget>

namespace tolvane {

// Tells a screen reader of a change the user did not cause (a file received, the server live,
// a port taken) in the form screen readers speak: a notification object, named with the
// message, that is shown afresh for each message; an alert is announced the same way with the
// alert role and Qt's alert event. It takes no space and paints nothing. GUI thread only.
class Announcer : public QWidget {
  Q_OBJECT

 public:
  explicit Announcer(QWidget* window);

  // Announces message politely; an empty message does nothing.
  void announce(const QString& message);
  // Announces message as an alert.
  void alert(const QString& message);

  const QString& last_message() const { return message_; }

 private:
  void present(const QString& message, bool alert);

  QString message_;
};

}  // namespace tolvane
