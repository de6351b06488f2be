#pragma once

namespace tolvane {

// The window's colours for users who need more contrast. By default every colour is the
// palette's own; with high contrast on, the few that reach less than WCAG AA (the muted grey
// of hints and the version line, below 4.5:1; the border grey of card edges and the
// scrollbar thumb, below 3:1) become darker shades of the same hue. Set once, on the GUI
// thread, before the window is built.

// Turns high contrast on or off for everything painted after the call.
void set_high_contrast(bool on);
bool high_contrast();

// colour, or its high-contrast shade when high contrast is on. Both are "#rrggbb"; the result
// lives as long as the program.
const char* shade(const char* colour);

}  // namespace tolvane
