/*
 * Connects the signals for files and text handed over by later launches to the window already
 * open.
 */
#include "desktop/launch_delivery.h"

#include <QStringList>

#include "desktop/main_window.h"
#include "desktop/platform/launch_handover.h"
#include "desktop/platform/single_instance.h"

namespace tolvane {

void deliver_launches(SingleInstance& instance, MainWindow& window) {
  // With window as the context object, Qt drops this connection when the window is destroyed, so
  // the lambda cannot run on a dangling reference.
  QObject::connect(&instance, &SingleInstance::handed_over, &window,
                   [&window](const QStringList& paths, const QString& activation_token) {
                     window.queue_outside_files(paths);
                     bring_to_front(window, activation_token);
                   });
  QObject::connect(&instance, &SingleInstance::text_handed_over, &window, &MainWindow::share_text);
}

}  // namespace tolvane
