// Keeps the window off the task bar where the window system lets a program
// ask for that (X11 with an EWMH window manager); elsewhere it does nothing.
#pragma once

class QWidget;

namespace kvg {

// Call before the window is first shown.
void RequestNoTaskbarButton(QWidget* window);

}  // namespace kvg
