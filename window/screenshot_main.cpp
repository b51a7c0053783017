// Writes a picture of the calculator window as it opens, for the README.
#include <QApplication>
#include <QPixmap>
#include <cstdio>

#include "window/desktop_settings.h"
#include "window/form1.h"

int main(int argc, char* argv[]) {
  kvg::IgnoreDesktopSettings();
  QApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT.png\n", argv[0]);
    return 2;
  }
  kvg::Form1 window;
  window.show();
  QApplication::processEvents();
  if (!window.grab().save(QString::fromLocal8Bit(argv[1]), "PNG")) {
    std::fprintf(stderr, "cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
