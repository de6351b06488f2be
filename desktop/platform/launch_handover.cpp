#include "desktop/platform/launch_handover.h"

#include <QGuiApplication>
#include <QWidget>

namespace tolvane {

void bring_to_front(QWidget& window, const QString& activation_token) {
  // Qt's Wayland plugin takes the token from the environment when it asks for activation.
  if (!activation_token.isEmpty() && QGuiApplication::platformName() == QLatin1String("wayland"))
    qputenv("XDG_ACTIVATION_TOKEN", activation_token.toUtf8());
  // Clears the minimised bit alone, so a maximised window comes back maximised.
  window.setWindowState((window.windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
  window.show();
  window.raise();
  window.activateWindow();
}

}  // namespace tolvane
