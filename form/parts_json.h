// A parts sizing as kvgsize's --json writes it, and as the Python module
// reads it: every key of every candidate in alphabetical order, the budget,
// the faults, the ideal, the notes and the recommendation of its table:
//   {"Accuracy":{"ChargeError":12.25,...},"Candidates":[{"ChargeError":12.25,
//   ...,"Series":"E24","Side":"below",...}],"Faults":[],"IdealExact":278.53,
//   "IdealResistor":278.53,"Notes":[],"Recommendation":"Buy ..."}
#pragma once

#include <string>

#include "form/parts_table.h"

namespace kvg::form::parts {

std::string PartsJson(const PartsSizing& parts, const PartsTable& shown);

}  // namespace kvg::form::parts
