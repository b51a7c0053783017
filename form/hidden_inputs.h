// The Parts inputs that are not the numbers they look like: one warning for
// each that holds a character that does not show, in the words of
// ExplainHiddenCharacters, in the order the sizing reads them (the stock value
// by value). Every edition shows them beside the table; kvgsize on standard
// error, and sizes all the same.
//   HiddenInParts({.Current = "100", .Capacity = "1\u200b000"}) is
//   {"A battery capacity of 1\\u200b000 mAh holds a character that does not
//   show, written here as its code, and reads as 1 mAh. ..."}.
#pragma once

#include <string>
#include <vector>

#include "form/parts_table.h"
#include "sizing/parts_sizing.h"

namespace kvg::form {

std::vector<std::string> HiddenInParts(const PartsRequest& request);
// The table for a request, as TabulateParts(SizeParts(request)), with those warnings.
parts::PartsTable TabulateRequest(const PartsRequest& request);

}  // namespace kvg::form
