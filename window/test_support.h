// Finds a window's control by its name for the black-box window tests.
#pragma once

#include <QList>
#include <QWidget>
#include <QtTest>

#include "window/form1.h"

namespace kvg {

template <typename T = QWidget>
T* Control(const QWidget* window, const QString& name) {
  T* found = window->findChild<T*>(name);
  if (!found) qFatal("no control named %s of that kind", qPrintable(name));
  return found;
}

// The marker slots whose three lines are all shown; a half-shown trio is a
// fault of its own and stops the test.
inline QList<int> ShownSlots(const QWidget* window) {
  QList<int> trios;
  for (int slot = 0; slot < chip::kMarkerSlots; ++slot) {
    int lines = 0;
    for (const char* array : {"Line2", "Line3", "Line4"}) {
      lines += Control(window, QStringLiteral("%1_%2").arg(QLatin1String(array)).arg(slot))->isHidden() ? 0 : 1;
    }
    if (lines % 3 != 0) qFatal("slot %d is half shown", slot);
    if (lines == 3) trios << slot;
  }
  return trios;
}

// The second column is hidden and disabled as laid out; tests that run its
// command open it up.
inline void OpenSecondColumn(const QWidget* window) {
  for (const char* name : {"SnsRtxt", "PreSclrComb", "Calc2Btn", "MaxIlbl"}) {
    QWidget* control = Control(window, QString::fromLatin1(name));
    control->setVisible(true);
    control->setEnabled(true);
  }
}

// Shows the window and makes it the active one, so keys reach it.
inline bool ShowActive(QWidget* window) {
  window->show();
  QApplication::setActiveWindow(window);
  return QTest::qWaitForWindowActive(window);
}

}  // namespace kvg
