// How the window treats the desktop's settings. It lays itself out to the
// pixel in its own fonts, so it takes the toolkit's own look everywhere
// instead of the desktop theme's fonts, palette and style.
#pragma once

#include <QByteArray>
#include <QByteArrayView>

namespace kvg {

// Call before the QApplication is made. A theme named in QT_QPA_PLATFORMTHEME
// is the user's own choice and still applies.
void IgnoreDesktopSettings();

// The platform list to give Qt, from QT_QPA_PLATFORM and DISPLAY as the user
// left them: X11 first wherever an X server is there, Xwayland included, with
// Wayland after it. There the compositor's window manager draws the title
// bar from the window's own flags (no minimize or maximize button) and keeps
// its fixed size, where Qt 6.4's own Wayland title bar offers both buttons
// and its maximize ends the program. Empty: the user chose, or there is no
// X server, and Qt decides.
QByteArray PlatformToRequest(QByteArrayView userPlatform, QByteArrayView display);

// Call before the QApplication is made: sets QT_QPA_PLATFORM to
// PlatformToRequest of this session, unless that is empty. Where Qt runs on
// Wayland all the same, it draws no title bar of its own
// (QT_WAYLAND_DISABLE_WINDOWDECORATION, unless the user set it): a compositor
// that draws frames (KWin) draws one from the fixed size, others show the
// window bare and close it by their own keys.
void ChoosePlatform();

}  // namespace kvg
