// kvgsize parts: the real resistors for an ideal sizing, written as a table
// for a person, a tab-separated row for a batch line, or one JSON object.
//   kvgsize parts 100 1000 writes "Ideal Sense Resistor (mOhm): 278.53", the
//   table of the E24 to E192 candidates below and above it (a heading line,
//   a units line, one line per candidate) and the accuracy budget.
//   --json: {"Accuracy":{...},"Candidates":[{"Breaks":["register"],...}],
//   "IdealResistor":278.53}; a missing figure (Rating, CapacityShare) is null.
// The options are checked before anything is sized: a --series that is not
// E24, E48, E96 or E192, an empty --stock or a --temperature without its
// ":" is bad usage, as is an option value the core refuses (no number, a
// tolerance below 0, MIN above MAX). A failed sizing is a failure.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "cli/report.h"
#include "cli/sizing_request.h"
#include "sizing/parts_sizing.h"

namespace kvg::cli {

// The options' texts as given; a default where one was not.
struct PartsSettings {
  std::optional<Series> series;
  std::string stock, peak, tolerance = "1", tcr = "50", tmin = "-20", tmax = "60";
};

struct PartsOptionTexts {
  std::optional<std::string> series, stock, peak, tolerance, tcr, temperature, stockFile;
};

// The settings, or why the options are bad usage.
std::variant<PartsSettings, Refusal> ReadPartsSettings(const PartsOptionTexts& texts);

// Sizes CURRENT and CAPACITY with the settings, writes the record in `format`
// or says on `err` why there is none; returns the exit code.
int AnswerParts(const PartsSettings& settings, std::string_view current, std::string_view capacity, Format format,
                std::ostream& out, std::ostream& err, std::string_view where);

}  // namespace kvg::cli
