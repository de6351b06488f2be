/*
 * Decides whether high contrast is wanted by asking several sources in turn and stopping at the
 * first yes. Environment variables, which need no bus call, come first, then two portal settings,
 * then the kdeglobals file. A source that is missing or fails counts as no answer, and the next
 * one is asked.
 */
#include "desktop/platform/contrast_preference.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDBusVariant>
#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QVariant>

namespace tolvane {
namespace {

constexpr int PORTAL_TIMEOUT_MS = 300;

// A portal setting, unwrapped from the variants it comes in; invalid when there is no portal
// or no such setting.
QVariant portal_setting(const QString& space, const QString& key) {
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) return {};
  QDBusMessage call = QDBusMessage::createMethodCall(
      QStringLiteral("org.freedesktop.portal.Desktop"),
      QStringLiteral("/org/freedesktop/portal/desktop"),
      QStringLiteral("org.freedesktop.portal.Settings"), QStringLiteral("Read"));
  call << space << key;
  // This blocks the calling thread for up to 300 ms. desktop_wants_high_contrast makes up to two
  // such calls, so a silent portal can cost about 600 ms.
  const QDBusMessage reply = bus.call(call, QDBus::Block, PORTAL_TIMEOUT_MS);
  if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return {};
  QVariant value = reply.arguments().constFirst();
  // Read wraps the value in one or two variants, depending on the portal's version.
  while (value.canConvert<QDBusVariant>() && value.userType() == qMetaTypeId<QDBusVariant>())
    value = value.value<QDBusVariant>().variant();
  return value;
}

bool kde_scheme_is_high_contrast() {
  const QString file =
      QStandardPaths::locate(QStandardPaths::GenericConfigLocation, QStringLiteral("kdeglobals"));
  if (file.isEmpty()) return false;
  const QSettings settings(file, QSettings::IniFormat);
  return names_high_contrast(
      settings.value(QStringLiteral("General/ColorScheme")).toString().toUtf8());
}

}  // namespace

bool names_high_contrast(const QByteArray& name) {
  const QByteArray lower = name.toLower();
  // The match ignores case. The short form counts only at the end or before a colon: "Adwaita-hc"
  // and "Adwaita-hc:dark" match, "my-hcolor" does not.
  return lower.contains("highcontrast") || lower.contains("high contrast") ||
         lower.contains("high-contrast") || lower.endsWith("-hc") || lower.contains("-hc:");
}

bool desktop_wants_high_contrast() {
  if (names_high_contrast(qgetenv("GTK_THEME")) ||
      names_high_contrast(qgetenv("QT_STYLE_OVERRIDE")))
    return true;
  // 1 is "higher contrast" in the freedesktop appearance settings.
  const QVariant contrast =
      portal_setting(QStringLiteral("org.freedesktop.appearance"), QStringLiteral("contrast"));
  // Other values, such as 0 or 2, do not end the search; the GNOME setting is still asked.
  if (contrast.isValid() && contrast.toUInt() == 1) return true;
  const QVariant gnome = portal_setting(QStringLiteral("org.gnome.desktop.a11y.interface"),
                                        QStringLiteral("high-contrast"));
  if (gnome.isValid() && gnome.toBool()) return true;
  return kde_scheme_is_high_contrast();
}

}  // namespace tolvane
