// kvgcalc: opens the calculator window; closing it ends the program.
#include <QApplication>

#include "window/desktop_settings.h"
#include "window/form1.h"

int main(int argc, char* argv[]) {
  kvg::IgnoreDesktopSettings();
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("kvgcalc"));
  QApplication::setApplicationVersion(QStringLiteral(KVG_VERSION));
  QApplication::setQuitOnLastWindowClosed(true);

  kvg::Form1 window;  // takes the focus into ImaxTxt itself
  window.show();
  return QApplication::exec();
}
