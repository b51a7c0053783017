// What the window asks of the window manager: to stay off the task bar where
// the desktop can do that and still list it in its window switcher, to be
// known by its desktop file, to stay unmaximized and to be activated.
#pragma once

#include <QByteArrayView>

class QWidget;

namespace kvg {

// Whether the desktops named (XDG_CURRENT_DESKTOP, a colon-separated list)
// keep a window that asks to skip the task bar in their window switcher.
// KWin does: it has a separate request for that. GNOME has no task bar, and
// there, as under openbox and xfwm4, the same request also hides the window
// from Alt+Tab and the overview, so a covered window could not be got back.
bool SkippingTaskbarKeepsWindowReachable(QByteArrayView currentDesktops);

// Call before the window is first shown. Asks only on X11 and only where
// SkippingTaskbarKeepsWindowReachable holds for this session's desktop.
void RequestNoTaskbarButton(QWidget* window);

// Names the desktop file (QGuiApplication::desktopFileName) on X11 as KWin
// (_KDE_NET_WM_DESKTOP_FILE) and GNOME (_GTK_APPLICATION_ID) read it, so they
// show its name and icon; Wayland carries it as the app id already. Call
// before the window is first shown.
void NameDesktopFile(QWidget* window);

// Takes back a maximize that the window manager made anyway: weston's X11
// window manager, for one, maximizes a window whose least and largest sizes
// are the same, and the fixed layout would then sit in a corner of a
// stretched frame.
void KeepFromMaximizing(QWidget* window);

// Asks the window manager to activate the window once it is first shown.
// Some window managers give a window that is off the task bar no focus of
// their own accord, so keys typed at once would reach no window.
void ActivateWhenFirstShown(QWidget* window);

}  // namespace kvg
