// Keeps the window off the task bar where the window system lets a program
// ask for that (X11 with an EWMH window manager); elsewhere it does nothing.
#pragma once

class QWidget;

namespace kvg {

// Call before the window is first shown.
void RequestNoTaskbarButton(QWidget* window);

// Asks the window manager to activate the window once it is first shown.
// Some window managers give a window that is off the task bar no focus of
// their own accord, so keys typed at once would reach no window.
void ActivateWhenFirstShown(QWidget* window);

}  // namespace kvg
