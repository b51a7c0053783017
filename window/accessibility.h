// What the window's drawn parts tell a screen reader: the arrows over the
// chart and the capacity bar have no text of their own to read out.
#pragma once

#include <QString>

namespace kvg {

// Gives the lines and the capacity bar their roles; once per process is enough.
void InstallAccessibleInterfaces();

// "Arrow at M=4"; the name of each of the arrow's three lines.
QString ArrowName(int markerSlot);
// What the chart and the bar say before any command has sized a battery:
// their laid-out arrow and full bar are no result.
QString NoPrescalerChosenYet();
QString NoBatterySizedYet();

}  // namespace kvg
