#pragma once

#include <QByteArray>

namespace tolvane {

// Whether the desktop asks applications for more contrast: GNOME's high-contrast setting or
// the freedesktop appearance "contrast" setting, both read through the settings portal on the
// session bus (at most a fraction of a second; no portal means no); a GTK_THEME or Qt style
// override naming a high-contrast theme; or a KDE colour scheme whose name says it is one.
// GUI thread, after the QApplication exists.
bool desktop_wants_high_contrast();

// Whether a theme or colour scheme name names a high-contrast one ("HighContrast",
// "HighContrastInverse", "Breeze High Contrast", "adwaita-hc"). Pure.
bool names_high_contrast(const QByteArray& name);

}  // namespace tolvane
