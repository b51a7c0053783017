/*
 * Adjusts process-wide Qt settings and environment variables that the QApplication constructor
 * reads, with the platform choice kept in a function of its arguments alone.
 */
#include "window/desktop_settings.h"

#include <QApplication>

namespace kvg {

void IgnoreDesktopSettings() { QApplication::setDesktopSettingsAware(false); }

QByteArray PlatformToRequest(QByteArrayView userPlatform, QByteArrayView display) {
  // Blanks count as unset: " " with ":0" still yields the list.
  if (!userPlatform.trimmed().isEmpty() || display.trimmed().isEmpty()) return {};
  return QByteArrayLiteral("xcb;wayland");
}

void ChoosePlatform() {
  const QByteArray platform = PlatformToRequest(qgetenv("QT_QPA_PLATFORM"), qgetenv("DISPLAY"));
  if (!platform.isEmpty()) qputenv("QT_QPA_PLATFORM", platform);
  if (!qEnvironmentVariableIsSet("QT_WAYLAND_DISABLE_WINDOWDECORATION"))
    qputenv("QT_WAYLAND_DISABLE_WINDOWDECORATION", "1");
}

}  // namespace kvg
