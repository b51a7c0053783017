// What kvgsize writes for one sizing, on its own or as a batch line: the
// record on standard output, and on standard error, with every quoted input
// escaped, why there is no record or no capacity share.
//   Answer(Size(Mode::Ideal, "0.0", "1000"), writer, out, err, "line 2: ") writes
//   "kvgsize: line 2: A maximum current of 0.0 mA reads as 0 ..." and returns kFailure.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "cli/report.h"
#include "cli/sizing_request.h"

namespace kvg::cli {

// "kvgsize: " + where + the message, escaped, on a line of its own.
void Say(std::ostream& err, std::string_view where, std::string_view message);

// Each warning of an input that is not the number it looks like, after
// "kvgsize: " + where; the warnings quote their inputs escaped already.
void WarnOfHidden(std::ostream& err, std::string_view where, const std::vector<std::string>& hidden);

// Writes the record, or says why there is none; returns the exit code.
int Answer(const Reply& reply, RecordWriter& writer, std::ostream& out, std::ostream& err, std::string_view where);

// "CURRENT and CAPACITY", "RESISTOR and M": the inputs a mode names in its messages.
struct InputNames {
  std::string_view first, second;
};
InputNames NamesOf(Mode mode);
std::string Both(Mode mode);

}  // namespace kvg::cli
