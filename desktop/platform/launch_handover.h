#pragma once

#include <QString>

class QWidget;

namespace tolvane {

class SingleInstance;
class MainWindow;

// From now on, paths that later launches hand to instance join window's share queue (as
// MainWindow::queue_outside_files does), a text handed over is shared (MainWindow::share_text),
// and each such launch brings the window to the front, with or without paths. Both must
// outlive the connection; GUI thread only.
void deliver_launches(SingleInstance& instance, MainWindow& window);

// Shows window un-minimised, raises it and asks the window manager to activate it. The token
// is the later launch's activation token, which a Wayland compositor may require before it
// lets another program's window come forward; empty when there is none.
void bring_to_front(QWidget& window, const QString& activation_token);

}  // namespace tolvane
