#pragma once

class QLabel;

namespace tolvane {

// Makes label a Tab stop whose text the keyboard can select and copy. Reaching it by Tab
// selects the whole text, which shows where the focus is and lets Ctrl+C copy it at once.
// GUI thread only; the label keeps its look while it has no focus.
void make_copyable(QLabel* label);

}  // namespace tolvane
