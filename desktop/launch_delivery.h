#pragma once

namespace tolvane {

class MainWindow;
class SingleInstance;

// From now on, paths that later launches hand to instance join window's share queue (as
// MainWindow::queue_outside_files does), a text handed over is shared (MainWindow::share_text),
// and each such launch brings the window to the front, with or without paths. Both must
// outlive the connection; GUI thread only.
void deliver_launches(SingleInstance& instance, MainWindow& window);

}  // namespace tolvane
