// Finds a window's control by its name for the black-box window tests.
#pragma once

#include <QWidget>
#include <QtTest>

namespace kvg {

template <typename T = QWidget>
T* Control(const QWidget* window, const QString& name) {
  T* found = window->findChild<T*>(name);
  if (!found) qFatal("no control named %s of that kind", qPrintable(name));
  return found;
}

// Shows the window and makes it the active one, so keys reach it.
inline bool ShowActive(QWidget* window) {
  window->show();
  QApplication::setActiveWindow(window);
  return QTest::qWaitForWindowActive(window);
}

}  // namespace kvg
