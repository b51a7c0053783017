// The window's two sizing commands, told to whatever shows the window: every
// edition runs these, so each writes the same texts in the same order.
//   RunIdealCommand("100", "1000", 720, 10680, view) writes SnsRLbl, SnsRtxt,
//   SnsRCalcLbl (500), PreSclrLbl, PreSclrComb, the three again (278.53),
//   shows the slot-8 marker, writes PreSclrCalcLbl, ChrgLSBlbl, ACRLbl and
//   BattCapLbl, and sizes the bar 9960 twips wide.
// A guard that matches ("" or "0") stops before anything is computed; a
// failing formula keeps the writes before it, then the view is warned.
#pragma once

#include <string>
#include <string_view>

#include "form/layout.h"
#include "sizing/ideal_sizing.h"

namespace kvg::form {

class CommandView {
 public:
  // A caption, a text box's text or the list's choice.
  virtual void Write(const Control& control, std::string text) = 0;
  virtual void ShowMarker(int slot) = 0;
  virtual void SizeBar(float widthTwips) = 0;
  // Why the sizing gave no more figures.
  virtual void Warn(const std::string& explanation) = 0;

 protected:
  ~CommandView() = default;
};

// The line ends are those of Line1, in twips: the ends of the register's
// span. Each returns false when a guard stopped it.
bool RunIdealCommand(std::string_view currentText, std::string_view capacityText, double line1X1, double line1X2,
                     CommandView& view, const PreScalerList& list = {});
bool RunAdjustedCommand(std::string_view resistorText, std::string_view preScalerText,
                        std::string_view capacityText, double line1X1, double line1X2, CommandView& view);

}  // namespace kvg::form
