#include "window/desktop_settings.h"

#include <QApplication>

namespace kvg {

void IgnoreDesktopSettings() { QApplication::setDesktopSettingsAware(false); }

QByteArray PlatformToRequest(QByteArrayView userPlatform, QByteArrayView display) {
  if (!userPlatform.trimmed().isEmpty() || display.trimmed().isEmpty()) return {};
  return QByteArrayLiteral("xcb;wayland");
}

void PreferX11WhereThereIsOne() {
  const QByteArray platform = PlatformToRequest(qgetenv("QT_QPA_PLATFORM"), qgetenv("DISPLAY"));
  if (!platform.isEmpty()) qputenv("QT_QPA_PLATFORM", platform);
}

}  // namespace kvg
