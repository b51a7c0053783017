// Writes a picture of the Parts window for 100 mA and 1000 mAh, for the
// README, or for the current, capacity and stock list given after the file.
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPixmap>
#include <QTimer>
#include <cstdio>

#include "window/desktop_settings.h"
#include "window/form1.h"

int main(int argc, char* argv[]) {
  kvg::IgnoreDesktopSettings();
  QApplication app(argc, argv);
  if (argc < 2 || argc > 5) {
    std::fprintf(stderr, "usage: %s OUTPUT.png [CURRENT CAPACITY [STOCK]]\n", argv[0]);
    return 2;
  }
  const auto given = [&](int i, const char* otherwise) { return QString::fromLocal8Bit(i < argc ? argv[i] : otherwise); };
  kvg::Form1 calculator;
  calculator.findChild<QLineEdit*>(QStringLiteral("ImaxTxt"))->setText(given(2, "100"));
  calculator.findChild<QLineEdit*>(QStringLiteral("BattCapTxt"))->setText(given(3, "1000"));
  calculator.show();
  calculator.findChild<QAction*>(QStringLiteral("mnuPartsItem"))->trigger();
  auto* parts = calculator.findChild<QDialog*>(QStringLiteral("PartsWindow"));
  if (parts) parts->findChild<QLineEdit*>(QStringLiteral("PartsStockTxt"))->setText(given(4, ""));
  if (!parts) {
    std::fprintf(stderr, "the Parts window did not open\n");
    return 1;
  }
  // Time for the window manager, if any, to map and draw it.
  QTimer::singleShot(500, parts, [parts, file = QString::fromLocal8Bit(argv[1])] {
    QCoreApplication::exit(parts->grab().save(file, "PNG") ? 0 : 1);
  });
  if (QApplication::exec() != 0) {
    std::fprintf(stderr, "cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
