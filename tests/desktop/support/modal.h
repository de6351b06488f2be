#pragma once

#include <functional>

class QMessageBox;

namespace tolvane::test {

// Waits (polling every 50 ms, on the GUI thread's event loop) for a message box to become the
// active modal widget, then hands it to answer, which must close it.
void answer_message_box(std::function<void(QMessageBox*)> answer);

}  // namespace tolvane::test
