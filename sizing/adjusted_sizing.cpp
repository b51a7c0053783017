#include "sizing/adjusted_sizing.h"

#include "sizing/chip.h"
#include "sizing/finite.h"
#include "sizing/ideal_sizing.h"
#include "sizing/number_text.h"
#include "sizing/patterns.h"

namespace kvg {

Outcome<AdjustedSizing> SizeFromResistorAndPreScaler(Input input, double preScaler) {
  const double resistor = input.value;
  const double current = (chip::kFullScaleSenseMv / resistor) * chip::kUnitFactor;
  if (!Finite(current, resistor)) return Failure::MaxCurrent;
  const double maxCurrent = RoundByPattern(current, pattern::kTwoDecimals);
  // A row of zeros would pass for a sizing; the other figures follow from this one.
  if (maxCurrent == 0 && current != 0) return Failure::MaxCurrentRounded;
  const auto scale = SizeChargeScale(resistor, preScaler);
  if (!scale) return scale.failure();
  return AdjustedSizing{maxCurrent, scale->ChargeLsb, scale->FullScaleAcr};
}

}  // namespace kvg
