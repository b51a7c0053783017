// A command's record as the page receives it: the writes by control name,
// the arrow, the bar with its share and sentences, the warning and the
// announcement, in plain fields a binding can carry.
//   PageIdeal("100", "1000", 720, 10680): writes SnsRLbl, SnsRtxt, SnsRCalcLbl
//   (500), PreSclrLbl, PreSclrComb, the three again (278.53), PreSclrCalcLbl,
//   ChrgLSBlbl, ACRLbl, BattCapLbl; marker slot 8, a bar 9960 twips wide.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kvg {

struct PageWrite {
  std::string control;
  std::string text;
};

struct PageRecord {
  bool stopped = false;
  std::vector<PageWrite> writes;
  int markerSlot = -1;        // -1: no arrow
  bool barReached = false;    // the three bar fields hold only then
  double barWidthTwips = 0;   // a float, as the window's coordinates are
  double sharePercent = 0;
  std::string barValue;
  std::string barDescription;
  std::string failure;        // empty: no warning
  std::string chartDescription;
  std::string announcement;
};

// The line ends are those of Line1, in twips: the ends of the register's span.
PageRecord PageIdeal(std::string_view currentText, std::string_view capacityText, double line1X1, double line1X2);
PageRecord PageAdjusted(std::string_view resistorText, std::string_view preScalerText, std::string_view capacityText,
                        double line1X1, double line1X2);

}  // namespace kvg
