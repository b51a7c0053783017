// Plain explanations of a failed sizing, for the person who typed the
// inputs: which input gave no result and why, in one or two sentences.
//   ExplainIdealFailure(Failure::ResistorFromCurrent, "0.0", "1000"):
//   "A maximum current of 0.0 mA reads as 0 and gives no finite sense
//    resistor. Enter a current other than 0."
// Inputs are quoted as typed, cut short when they are long.
#pragma once

#include <string>
#include <string_view>

#include "sizing/outcome.h"

namespace kvg {

std::string ExplainIdealFailure(Failure failure, std::string_view currentText, std::string_view capacityText);
std::string ExplainAdjustedFailure(Failure failure, std::string_view resistorText, std::string_view capacityText);

}  // namespace kvg
