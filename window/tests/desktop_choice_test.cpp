// What the window decides from the session before it opens: whether to stay
// off the task bar, and which platform to ask Qt for.
#include <QtTest>

#include "window/desktop_settings.h"
#include "window/window_manager.h"

namespace kvg {

// Both functions get the session's values as arguments, so the rows can stand for any desktop
// without changing the environment of the test run.
class DesktopChoiceTest : public QObject {
  Q_OBJECT

 private slots:
  // The value is a list separated by colons. One entry has to equal KDE as a whole, in any case,
  // and an empty list or empty entries count as no match.
  void taskbarIsSkippedOnlyWhereTheSwitcherKeepsTheWindow_data() {
    QTest::addColumn<QByteArray>("desktops");
    QTest::addColumn<bool>("skip");
    QTest::newRow("KDE") << QByteArray("KDE") << true;
    QTest::newRow("kde, any case") << QByteArray("kde") << true;
    QTest::newRow("KDE later in the list") << QByteArray("X-Generic:KDE") << true;
    QTest::newRow("GNOME") << QByteArray("GNOME") << false;
    QTest::newRow("Ubuntu's GNOME") << QByteArray("ubuntu:GNOME") << false;
    QTest::newRow("GNOME Classic") << QByteArray("GNOME-Classic:GNOME") << false;
    QTest::newRow("XFCE") << QByteArray("XFCE") << false;
    QTest::newRow("none set (openbox, say)") << QByteArray() << false;
    QTest::newRow("a name that only contains KDE") << QByteArray("KDEish") << false;
    QTest::newRow("empty entries") << QByteArray("::") << false;
  }
  void taskbarIsSkippedOnlyWhereTheSwitcherKeepsTheWindow() {
    QFETCH(QByteArray, desktops);
    QFETCH(bool, skip);
    QCOMPARE(SkippingTaskbarKeepsWindowReachable(desktops), skip);
  }

  // A platform the user has set wins, and the empty answer means that nothing is requested.
  // Otherwise a DISPLAY that is not blank gives xcb;wayland, which Qt tries from left to right, so
  // Wayland remains when X11 cannot be loaded.
  void x11IsAskedForWhereThereIsAnXServer_data() {
    QTest::addColumn<QByteArray>("userPlatform");
    QTest::addColumn<QByteArray>("display");
    QTest::addColumn<QByteArray>("requested");
    QTest::newRow("Wayland session with Xwayland") << QByteArray() << QByteArray(":0") << QByteArray("xcb;wayland");
    QTest::newRow("X11 session") << QByteArray() << QByteArray(":1") << QByteArray("xcb;wayland");
    QTest::newRow("Wayland only") << QByteArray() << QByteArray() << QByteArray();
    // A DISPLAY of blanks counts as unset, so it must not lead to a request for X11.
    QTest::newRow("blank DISPLAY") << QByteArray() << QByteArray(" ") << QByteArray();
    QTest::newRow("the user's wayland") << QByteArray("wayland") << QByteArray(":0") << QByteArray();
    QTest::newRow("the user's offscreen") << QByteArray("offscreen") << QByteArray() << QByteArray();
  }
  void x11IsAskedForWhereThereIsAnXServer() {
    QFETCH(QByteArray, userPlatform);
    QFETCH(QByteArray, display);
    QFETCH(QByteArray, requested);
    QCOMPARE(PlatformToRequest(userPlatform, display), requested);
  }
};

}  // namespace kvg

QTEST_MAIN(kvg::DesktopChoiceTest)
#include "desktop_choice_test.moc"
