// kvgcalc: opens the calculator window; closing it ends the program.
#include <QApplication>

#include "window/desktop_settings.h"
#include "window/form1.h"

int main(int argc, char* argv[]) {
  kvg::IgnoreDesktopSettings();
  kvg::ChoosePlatform();
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("kvgcalc"));
  QApplication::setApplicationVersion(QStringLiteral(KVG_VERSION));
  // The installed desktop file's name: the Wayland app id and the X11 desktop
  // file hint by which KWin and GNOME find its name and icon.
  QGuiApplication::setDesktopFileName(QStringLiteral(KVG_APP_ID));
  QApplication::setQuitOnLastWindowClosed(true);

  kvg::Form1 window;  // takes the focus into ImaxTxt itself
  window.show();
  return QApplication::exec();
}
