#include "desktop/platform/launch_handover.h"

#include <QGuiApplication>
#include <QStringList>
#include <QWidget>

#include "desktop/main_window.h"
#include "desktop/platform/single_instance.h"

namespace tolvane {

void deliver_launches(SingleInstance& instance, MainWindow& window) {
  QObject::connect(&instance, &SingleInstance::handed_over, &window,
                   [&window](const QStringList& paths, const QString& activation_token) {
                     window.queue_outside_files(paths);
                     bring_to_front(window, activation_token);
                   });
  QObject::connect(&instance, &SingleInstance::text_handed_over, &window,
                   [&window](const QString& text) { window.share_text(text); });
}

void bring_to_front(QWidget& window, const QString& activation_token) {
  // Qt's Wayland plugin takes the token from the environment when it asks for activation.
  if (!activation_token.isEmpty() && QGuiApplication::platformName() == QLatin1String("wayland"))
    qputenv("XDG_ACTIVATION_TOKEN", activation_token.toUtf8());
  window.setWindowState((window.windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
  window.show();
  window.raise();
  window.activateWindow();
}

}  // namespace tolvane
