// Plain explanations of a failed sizing, for the person who typed the
// inputs: which input gave no result and why, in one or two sentences.
//   ExplainIdealFailure(SizeIdealProgress("0.0", "1000"), "0.0", "1000"):
//   "A maximum current of 0.0 mA reads as 0 and gives no finite sense
//    resistor. Enter a current other than 0."
// Inputs are quoted as typed, cut short when they are long.
#pragma once

#include <string>
#include <string_view>

#include "sizing/ideal_sizing.h"
#include "sizing/input.h"
#include "sizing/outcome.h"

namespace kvg {

// An input as the explanations quote it: as typed, cut short after 24 bytes
// with "..." (a UTF-8 character is kept whole).
std::string QuotedInput(std::string_view text);
// Why the progress stopped; empty for one that did not stop.
std::string ExplainIdealFailure(const IdealProgress& progress, Input current, Input capacity);
// Why SizeFromResistorAndPreScaler failed.
std::string ExplainAdjustedFailure(Failure failure, Input resistor);
// Why no share of the register, and so no capacity bar, follows from the sized ACR.
std::string ExplainShareFailure(Input capacity);

}  // namespace kvg
