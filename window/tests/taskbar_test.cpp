// On a real X server the window asks to be left off the task bar where the
// desktop keeps it in its window switcher all the same, and only there.
#include <QApplication>
#include <QGuiApplication>
#include <QtTest>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

#include "window/form1.h"

namespace kvg {
namespace {

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
  auto* reply = xcb_intern_atom_reply(
      connection, xcb_intern_atom(connection, 1, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
  const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
  std::free(reply);
  return atom;
}

QByteArray Utf8Property(xcb_connection_t* connection, xcb_window_t window, const char* name) {
  const auto cookie =
      xcb_get_property(connection, 0, window, Atom(connection, name), Atom(connection, "UTF8_STRING"), 0, 1024);
  QByteArray value;
  if (auto* reply = xcb_get_property_reply(connection, cookie, nullptr)) {
    value = QByteArray(static_cast<const char*>(xcb_get_property_value(reply)), xcb_get_property_value_length(reply));
    std::free(reply);
  }
  return value;
}

QList<xcb_atom_t> NetWmState(xcb_connection_t* connection, xcb_window_t window) {
  QList<xcb_atom_t> atoms;
  const auto cookie =
      xcb_get_property(connection, 0, window, Atom(connection, "_NET_WM_STATE"), XCB_ATOM_ATOM, 0, 1024);
  if (auto* reply = xcb_get_property_reply(connection, cookie, nullptr)) {
    const auto* values = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
    for (int i = 0; i < xcb_get_property_value_length(reply) / 4; ++i) atoms << values[i];
    std::free(reply);
  }
  return atoms;
}

}  // namespace

class TaskbarTest : public QObject {
  Q_OBJECT

 private slots:
  void shownWindowSkipsTheTaskbarOnlyOnKde_data() {
    QTest::addColumn<QByteArray>("desktop");
    QTest::addColumn<bool>("skips");
    QTest::newRow("KDE") << QByteArray("KDE") << true;
    QTest::newRow("GNOME") << QByteArray("GNOME") << false;
    QTest::newRow("XFCE") << QByteArray("XFCE") << false;
    QTest::newRow("none set") << QByteArray() << false;
  }
  void shownWindowSkipsTheTaskbarOnlyOnKde() {
    QFETCH(QByteArray, desktop);
    QFETCH(bool, skips);
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection()) QSKIP("needs the xcb platform");
    qputenv("XDG_CURRENT_DESKTOP", desktop);
    Form1 form;  // asks, or not, as it is made
    qunsetenv("XDG_CURRENT_DESKTOP");
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    xcb_connection_t* connection = x11->connection();
    const auto id = static_cast<xcb_window_t>(form.winId());
    QCOMPARE(NetWmState(connection, id).contains(Atom(connection, "_NET_WM_STATE_SKIP_TASKBAR")), skips);
    QCOMPARE(form.windowType(), Qt::Window);  // not a tool window: closing it still ends the program
  }

  void shownWindowNamesItsDesktopFile() {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection()) QSKIP("needs the xcb platform");
    QGuiApplication::setDesktopFileName(QStringLiteral("org.kvgcalc.kvgcalc"));
    Form1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const auto id = static_cast<xcb_window_t>(form.winId());
    for (const char* property : {"_KDE_NET_WM_DESKTOP_FILE", "_GTK_APPLICATION_ID"})
      QCOMPARE(Utf8Property(x11->connection(), id, property), QByteArray("org.kvgcalc.kvgcalc"));
  }

  // What a window manager's maximize or full-screen request does to the window's state, taken back.
  void maximizingIsTakenBack_data() {
    QTest::addColumn<int>("state");
    QTest::newRow("maximized") << int(Qt::WindowMaximized);
    QTest::newRow("full screen") << int(Qt::WindowFullScreen);
  }
  void maximizingIsTakenBack() {
    QFETCH(int, state);
    Form1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QSize before = form.size();
    form.setWindowState(Qt::WindowStates(state));
    QTRY_COMPARE(form.windowState(), Qt::WindowNoState);
    QCOMPARE(form.size(), before);
  }

  // Nobody else gives it the focus here: no window manager runs, nor does the test activate it.
  void shownWindowAsksForTheFocusItself() {
    if (!qGuiApp->nativeInterface<QNativeInterface::QX11Application>()) QSKIP("needs the xcb platform");
    Form1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QCOMPARE(QApplication::focusWidget(), form.findChild<QWidget*>(QStringLiteral("ImaxTxt")));
  }
};

}  // namespace kvg

QTEST_MAIN(kvg::TaskbarTest)
#include "taskbar_test.moc"
