#pragma once

#include <QFont>

namespace tolvane {

// The window's three faces, each with installed fallbacks behind the named face. The emoji
// font is never first: it also carries digits and spaces.
QFont ui_font(int points, bool bold = false);     // Segoe UI
QFont serif_font(int points, bool bold = false);  // Georgia
QFont mono_font(int points, bool bold = false);   // Consolas

}  // namespace tolvane
