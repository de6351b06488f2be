#pragma once

#include <QString>

class QWidget;

namespace tolvane {

// Shows window un-minimised, raises it and asks the window manager to activate it. The token
// is the later launch's activation token, which a Wayland compositor may require before it
// lets another program's window come forward; empty when there is none.
void bring_to_front(QWidget& window, const QString& activation_token);

}  // namespace tolvane
