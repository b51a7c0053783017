#include "window/desktop_settings.h"

#include <QApplication>

namespace kvg {

void IgnoreDesktopSettings() { QApplication::setDesktopSettingsAware(false); }

}  // namespace kvg
