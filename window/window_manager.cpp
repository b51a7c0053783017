/*
 * Talks to the window manager in two ways: by writing X11 properties over Qt's own xcb connection,
 * and by event filters that react when the window is shown or changes state. The property
 * functions do nothing when built without xcb, and return early when the application is not
 * running on X11. They call winId(), which creates the native window if need be, so the properties
 * are in place before it is mapped. The filters are children of the window they watch, go with it,
 * and let every event through.
 */
#include "window/window_manager.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>

#if defined(KVG_HAVE_XCB) && QT_CONFIG(xcb)
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#endif

namespace kvg {

// Compares whole entries, ignoring case: "KDE" and "kde" match, "ubuntu:GNOME" does not. An unset
// variable arrives as an empty string and gives false.
bool SkippingTaskbarKeepsWindowReachable(QByteArrayView currentDesktops) {
  for (const QByteArray& desktop : QByteArray(currentDesktops.data(), currentDesktops.size()).split(':'))
    if (desktop.compare("KDE", Qt::CaseInsensitive) == 0) return true;
  return false;
}

#if defined(KVG_HAVE_XCB) && QT_CONFIG(xcb)
namespace {

// Waits for the server's answer. The 0 asks it to create the atom if it does not exist yet, so
// XCB_ATOM_NONE comes back here when the request failed. The reply belongs to the caller and is
// released with free.
xcb_atom_t InternAtom(xcb_connection_t* connection, const char* name) {
  const auto cookie = xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name);
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
  const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
  std::free(reply);
  return atom;
}

}  // namespace

void RequestNoTaskbarButton(QWidget* window) {
  if (!SkippingTaskbarKeepsWindowReachable(qgetenv("XDG_CURRENT_DESKTOP"))) return;
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (!x11 || !x11->connection()) return;
  xcb_connection_t* connection = x11->connection();
  const xcb_atom_t state = InternAtom(connection, "_NET_WM_STATE");
  const xcb_atom_t skipTaskbar = InternAtom(connection, "_NET_WM_STATE_SKIP_TASKBAR");
  if (state == XCB_ATOM_NONE || skipTaskbar == XCB_ATOM_NONE) return;
  // Qt merges what is already in _NET_WM_STATE into the state it sets on mapping.
  const auto id = static_cast<xcb_window_t>(window->winId());
  // Appending one 32-bit atom keeps any states already in the property, which replacing would wipe
  // out.
  xcb_change_property(connection, XCB_PROP_MODE_APPEND, id, state, XCB_ATOM_ATOM, 32, 1, &skipTaskbar);
  // xcb buffers requests, so without the flush the change could still be waiting when the window
  // is mapped.
  xcb_flush(connection);
}

void NameDesktopFile(QWidget* window) {
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  // The name has to be set on the application before this runs; an empty one leaves both
  // properties unwritten. It is sent as UTF-8 with its length in bytes and no terminating zero.
  const QByteArray name = QGuiApplication::desktopFileName().toUtf8();
  if (!x11 || !x11->connection() || name.isEmpty()) return;
  xcb_connection_t* connection = x11->connection();
  const xcb_atom_t utf8 = InternAtom(connection, "UTF8_STRING");
  const auto id = static_cast<xcb_window_t>(window->winId());
  for (const char* property : {"_KDE_NET_WM_DESKTOP_FILE", "_GTK_APPLICATION_ID"})
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, InternAtom(connection, property), utf8, 8,
                        static_cast<uint32_t>(name.size()), name.constData());
  xcb_flush(connection);
}

#else

void RequestNoTaskbarButton(QWidget*) {}
void NameDesktopFile(QWidget*) {}

#endif

namespace {

// Works once: it takes itself off the window at the first show, so hiding and showing the window
// again does not ask for activation.
class FirstShowActivator : public QObject {
 public:
  explicit FirstShowActivator(QWidget* window) : QObject(window) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && watched == parent()) {
      // Qt sends the standard activation request (_NET_ACTIVE_WINDOW from an
      // application, with the user time) once the window is mapped.
      watched->removeEventFilter(this);
      static_cast<QWidget*>(watched)->activateWindow();
      // The filter is still running its own method here, so it can only be deleted later, from the
      // event loop.
      deleteLater();
    }
    return false;
  }
};

// Stays on the window for its whole life. Its own setWindowState causes another state change, but
// by then neither bit is set, so it does not go round in circles. Other states, such as minimized,
// are kept. The window is the context of the queued call, which is dropped if the window goes
// first.
class MaximizeRefuser : public QObject {
 public:
  explicit MaximizeRefuser(QWidget* window) : QObject(window) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::WindowStateChange && watched == parent()) {
      auto* window = static_cast<QWidget*>(watched);
      // Asked once the state change is through, so the window manager hears it as a new request.
      if (window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
        QMetaObject::invokeMethod(
            window,
            [window] { window->setWindowState(window->windowState() & ~(Qt::WindowMaximized | Qt::WindowFullScreen)); },
            Qt::QueuedConnection);
    }
    return false;
  }
};

}  // namespace

void KeepFromMaximizing(QWidget* window) { window->installEventFilter(new MaximizeRefuser(window)); }

// Has to come before the first show; installed later, the filter would wait for the next one.
void ActivateWhenFirstShown(QWidget* window) { window->installEventFilter(new FirstShowActivator(window)); }

}  // namespace kvg
