// How the window treats the desktop's settings. It lays itself out to the
// pixel in its own fonts, so it takes the toolkit's own look everywhere
// instead of the desktop theme's fonts, palette and style.
#pragma once

namespace kvg {

// Call before the QApplication is made. A theme named in QT_QPA_PLATFORMTHEME
// is the user's own choice and still applies.
void IgnoreDesktopSettings();

}  // namespace kvg
