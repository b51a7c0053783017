// The Parts table as every edition shows it: its columns, its wording and
// the texts of its cells, defined once. A cell's text is the figure as
// kvgsize's plain output writes it (NumberText of the rounded figure, "yes"
// or "no", the breaks in words), so the page, the window and kvgsize agree:
//   TabulateParts(SizeParts({.Current = "100", .Capacity = "1000"})) gives
//   ideal "278.53"; a row E24 below with Resistor "270", PreScaler "128",
//   MaxCurrent "185.19", ..., Rating "0.05", Fits "yes", Breaks "-"; a row
//   E24 above with Fits "no", Breaks "register too small"; and the accuracy
//   cells Drift "0.225", WorstCase "1.225", Rss "1.025", ChargeError "12.25".
// A figure that does not exist (no rating, no share) is "-". A series or the
// stock with nothing on one side has no row, but a note. A failed sizing
// has no rows and says why in `failure`; a guarded one says nothing.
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
};

inline constexpr std::array<Column, 15> kColumns = {{
    {"Series", "Series", ""},
    {"Side", "Side", ""},
    {"Resistor", "Resistor", "mOhm"},
    {"PreScaler", "M", ""},
    {"MaxCurrent", "Max Current", "mA"},
    {"ChargeLsb", "Charge LSB", "uAh"},
    {"FullScaleAcr", "Full Scale ACR", "mAh"},
    {"CapacityShare", "Share", "%"},
    {"Deviation", "Deviation", "%"},
    {"Power", "Power", "mW"},
    {"PeakPower", "Peak Power", "mW"},
    {"SenseVoltage", "Sense Voltage", "mV"},
    {"Rating", "Rating", "W"},
    {"Fits", "Fits", ""},
    {"Breaks", "Breaks", ""},
}};

inline constexpr std::string_view kIdealResistorCaption = "Ideal Sense Resistor (mOhm): ";
inline constexpr std::string_view kNone = "-";
// What a candidate breaks, in words.
inline constexpr std::string_view kBreaksCurrent = "current too high";
inline constexpr std::string_view kBreaksRegister = "register too small";
inline constexpr std::string_view kBreaksHelp =
    "current too high: the part measures less than the maximum current before the gauge saturates at 50 mV; "
    "register too small: its full-scale ACR holds less than the battery capacity.";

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
  std::vector<Cell> cells;  // one per column, in kColumns' order
};

struct PartsTable {
  bool sized = false;
  std::string idealResistor;
  std::vector<Row> rows;
  std::vector<Cell> accuracy;      // one per accuracy column, in order
  std::vector<std::string> notes;  // "No stock value at or below 278.53 mOhm."
  std::string failure;             // why nothing was sized; "" when sized or guarded
  std::vector<std::string> hidden; // the inputs that are not the numbers they look like (form/hidden_inputs.h)
};

PartsTable TabulateParts(const PartsOutcome& outcome);

// "current too high, register too small", or "-".
std::string BreaksInWords(const PartCandidate& candidate);

}  // namespace kvg::form::parts
