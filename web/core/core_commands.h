// The window's two sizing commands as the page receives them: what each
// writes, in the window's order, the arrow it shows, the bar's width and the
// warning.
//   SizeIdeal("100", "1000", 720, 10680): writes SnsRLbl, SnsRtxt, SnsRCalcLbl
//   (500), PreSclrLbl, PreSclrComb, the three again (278.53), PreSclrCalcLbl,
//   ChrgLSBlbl, ACRLbl, BattCapLbl; marker slot 8, a bar 9960 twips wide.
// A guard that matches ("" or "0") stops before anything is computed; a
// failing formula keeps the writes before it and explains itself.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kvg {

struct CommandResult {
  bool stopped = false;
  std::vector<std::pair<std::string_view, std::string>> writes;  // control name, text
  int markerSlot = -1;                                     // -1: no arrow
  bool barReached = false;
  double barWidthTwips = 0;  // a float, as the window's coordinates are
  bool failed = false;
  std::string failure;
};

// The line ends are those of Line1, in twips: the ends of the register's span.
CommandResult SizeIdeal(std::string_view currentText, std::string_view capacityText, double line1X1,
                        double line1X2);
CommandResult SizeAdjusted(std::string_view resistorText, std::string_view preScalerText,
                           std::string_view capacityText, double line1X1, double line1X2);

}  // namespace kvg
