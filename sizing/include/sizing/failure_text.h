// Plain explanations of a failed sizing, for the person who typed the
// inputs: which input gave no result and why, in one or two sentences.
//   ExplainIdealFailure(SizeIdealProgress("0.0", "1000"), "0.0", "1000"):
//   "A maximum current of 0.0 mA reads as 0 and gives no finite sense
//    resistor. Enter a current other than 0."
// Inputs are quoted as typed, cut short when they are long.
// An input that holds a character that does not show is quoted escaped, with
// what it reads as, so that it cannot pass for another number:
//   ExplainHiddenCharacters(kBatteryCapacity, "1\u200b000") (a zero-width
//   space after the 1): "A battery capacity of 1\u200b000 mAh holds a
//   character that does not show, written here as its code, and reads as
//   1 mAh. Type it again if you meant another."
#pragma once

#include <string>
#include <string_view>

#include "sizing/ideal_sizing.h"
#include "sizing/input.h"
#include "sizing/outcome.h"

namespace kvg {

// An input as the explanations name it.
struct Quantity {
  std::string_view what;  // "maximum current"
  std::string_view unit;  // "mA"; "" for none
};
inline constexpr Quantity kMaximumCurrent{"maximum current", "mA"};
inline constexpr Quantity kBatteryCapacity{"battery capacity", "mAh"};
inline constexpr Quantity kSenseResistor{"sense resistor", "mOhm"};
inline constexpr Quantity kPreScalerM{"prescaler M", ""};

// An input as the explanations quote it: as typed, cut short after 24 bytes
// with "..." (a UTF-8 character is kept whole).
std::string QuotedInput(std::string_view text);
// Why the progress stopped; empty for one that did not stop.
std::string ExplainIdealFailure(const IdealProgress& progress, Input current, Input capacity);
// Why SizeFromResistorAndPreScaler failed.
std::string ExplainAdjustedFailure(Failure failure, Input resistor);
// Why no share of the register, and so no capacity bar, follows from the sized ACR.
std::string ExplainShareFailure(Input capacity);
// Why an input may not be the number it looks like; empty for one that holds
// no hidden character (sizing/shown_text.h).
std::string ExplainHiddenCharacters(Quantity quantity, Input input);

}  // namespace kvg
