/*
 * Answers a modal message box from a timer, because the code that opens the box blocks until it
 * closes.
 */
#include "tests/desktop/support/modal.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <utility>

namespace tolvane::test {

void answer_message_box(std::function<void(QMessageBox*)> answer) {
  // Without a box the timer re-arms itself; mutable lets it move answer on.
  QTimer::singleShot(50, [answer = std::move(answer)]() mutable {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
      answer(box);
    else
      answer_message_box(std::move(answer));
  });
}

}  // namespace tolvane::test
