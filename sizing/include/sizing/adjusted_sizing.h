// Sizing from a chosen resistor and prescaler: the largest current the gauge
// measures, the charge per count and the charge of all 2^16 counts.
//   SizeFromResistorAndPreScaler("500", 128): 100 mA, 8.5 uAh, 557.06 mAh.
// The resistor is read by its leading number ("500mOhm" is 500) and used as
// read, never rounded. The text may not be "" or "0" (the command's guard has
// stopped those); one that reads as 0 all the same fails the sizing, and so
// does one whose maximum current rounds to 0 mA ("1e308", Failure::
// MaxCurrentRounded). Charge figures that round to 0 are kept ("900000", M 1:
// 0.06 mA, 0 uAh, 0 mAh).
#pragma once

#include <string_view>

#include "sizing/input.h"
#include "sizing/outcome.h"

namespace kvg {

struct AdjustedSizing {
  double MaxCurrent = 0;    // mA, "####0.00"
  double ChargeLsb = 0;     // uAh, "####0.000"
  double FullScaleAcr = 0;  // mAh, "####0.00"
};

Outcome<AdjustedSizing> SizeFromResistorAndPreScaler(Input resistor, double preScaler);

}  // namespace kvg
