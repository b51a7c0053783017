// The Parts table as every edition shows it: its columns, its wording and
// the texts of its cells, defined once. A cell's text is the figure as
// kvgsize's plain output writes it (NumberText of the rounded figure, "yes"
// or "no", the breaks in words), so the page, the window and kvgsize agree:
//   TabulateParts(SizeParts({.Current = "100", .Capacity = "1000"}), request)
//   gives ideal "278.53", exact "278.53"; a row E24 below with Resistor "270",
//   PreScaler "128", MaxCurrent "185.19", ..., RegisterMargin "3.16", Rating
//   "0.05", WorstCase "1.225", Recommended "yes", Fits "yes", Breaks "-"; a row
//   E192 below with Fits "no", Breaks "register margin 0.55 % (1.225 % needed)";
//   and the recommendation, one sentence naming the part to buy and why.
// A figure that does not exist (no rating, no share, a verdict blanked by an
// input at fault) is "-". A series or the stock with nothing on one side has
// no row, but a note; so has every stock value or row that was dropped. A
// failed sizing has no rows and says why in `failure`; a guarded one says
// nothing. An input at fault that blanks only some figures is in `faults`.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "sizing/parts_sizing.h"

namespace kvg::form::parts {

struct Column {
  std::string_view key;      // the JSON key and the page's data-field
  std::string_view caption;
  std::string_view unit;     // "" when the figure has none
  bool plain = true;         // in kvgsize's plain table; else in the JSON and the copied table only
};

inline constexpr std::array<Column, 25> kColumns = {{
    {"Series", "Series", ""},
    {"Side", "Side", ""},
    {"Part", "Part", ""},
    {"Resistor", "Resistor", "mOhm"},
    {"PreScaler", "M", ""},
    {"MaxCurrent", "Max Current", "mA"},
    {"ChargeLsb", "Charge LSB", "uAh"},
    {"FullScaleAcr", "Full Scale ACR", "mAh"},
    {"CapacityShare", "Share", "%"},
    {"Deviation", "Deviation", "%"},
    {"CurrentMargin", "Current Margin", "%"},
    {"RegisterMargin", "Register Margin", "%"},
    {"Power", "Power", "mW"},
    {"PeakPower", "Peak Power", "mW"},
    {"SenseVoltage", "Sense Voltage", "mV"},
    {"Rating", "Rating", "W"},
    {"Tolerance", "Tolerance", "%"},
    {"Tcr", "TCR", "ppm/C", false},
    {"Drift", "Drift", "%", false},
    {"WorstCase", "Worst Case", "%"},
    {"Rss", "RSS", "%", false},
    {"ChargeError", "Charge Error", "mAh", false},
    {"Recommended", "Recommended", ""},
    {"Fits", "Fits", ""},
    {"Breaks", "Breaks", ""},
}};

inline constexpr std::string_view kIdealResistorCaption = "Ideal Sense Resistor (mOhm): ";
inline constexpr std::string_view kIdealExactCaption = "Exact (mOhm): ";
inline constexpr std::string_view kRecommendationCaption = "Recommendation: ";
inline constexpr std::string_view kNone = "-";
inline constexpr std::string_view kYes = "yes";
inline constexpr std::string_view kNo = "no";
inline constexpr std::string_view kBreaksHelp =
    "A part fits when it keeps its worst-case error as margin: current, its maximum current over the maximum "
    "current (and peak, over a peak above it) before the gauge saturates at 50 mV; register, its full-scale ACR "
    "over the battery capacity; power, a stock part's own rating over twice its power and its peak power.";

inline constexpr std::array<Column, 6> kAccuracyColumns = {{
    {"Tolerance", "Tolerance", "%"},
    {"Tcr", "TCR", "ppm/C"},
    {"Drift", "Drift", "%"},
    {"WorstCase", "Worst Case", "%"},
    {"Rss", "RSS", "%"},
    {"ChargeError", "Charge Error", "mAh"},
}};
inline constexpr std::string_view kAccuracyHelp =
    "The accuracy budget is the sense resistor's share of the charge error, from its tolerance and its drift "
    "over the temperature range, not the gauge's own error.";

struct Cell {
  std::string_view key;
  std::string text;
};

struct Row {
  std::string_view series;  // "E24" ... "E192", "stock"
  std::string_view side;    // "below", "above"
  std::string part;         // a stock part's name, "" for none
  bool recommended = false;
  std::string_view fits;    // "yes", "no", or "-" when no verdict can be given
  std::vector<Cell> cells;  // one per column, in kColumns' order
};

// An input at fault, by the request key of its box ("peak", "tolerance",
// "current", "capacity", ...), and what is wrong with it.
struct Fault {
  std::string_view input;
  std::string message;
};

struct PartsTable {
  bool sized = false;
  std::string idealResistor;
  std::string idealExact;
  std::vector<Row> rows;
  std::vector<Cell> accuracy;      // one per accuracy column, in order; "-" when a budget input is at fault
  std::vector<std::string> notes;  // "No stock value at or below 278.53 mOhm.", dropped stock
  std::string recommendation;      // "" when an input is at fault or nothing was sized
  std::vector<Fault> faults;       // inputs at fault that blank only what hangs on them
  std::string failure;             // why nothing was sized; "" when sized or guarded
  std::vector<std::string> hidden; // the inputs that are not the numbers they look like (form/hidden_inputs.h)
  std::string_view failureInput;   // the key of the input that stopped it
  std::vector<std::pair<std::string, std::string>> context;  // the inputs as copied, caption and text
};

PartsTable TabulateParts(const PartsOutcome& outcome, const PartsRequest& request);

// The key of an input's box: "current", "capacity", "peak", "stock", ...
std::string_view InputKey(PartsInput input);

// "register margin 0.55 % (1.225 % needed), power rating 0.05 W (0.0675 W needed)",
// or "-" when it fits or has no verdict.
std::string BreaksInWords(const PartCandidate& candidate);

// The one sentence that names the part to buy and why, or what each part
// lacks when none fits; "" when there are no candidates or an input is at fault.
std::string RecommendationOf(const PartsSizing& parts);

// A stock value or row left out, in words: 'Stock line 3: "foo" is no
// resistance in mOhm, so it is left out.'
std::string DroppedInWords(const StockDrop& drop);

}  // namespace kvg::form::parts
