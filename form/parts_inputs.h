// What stands around the Parts table in the page's panel and the window: the
// title, the captions, and the inputs beside the table, each with the
// request field it fills and that field's default:
//   kInputs[1] is PartsToleranceTxt, "Tolerance (%):", filling
//   PartsRequest::Tolerance, "1" until the user types another.
#pragma once

#include <array>
#include <string_view>

#include "sizing/parts_sizing.h"

namespace kvg::form::parts {

inline constexpr std::string_view kTitle = "Parts";
inline constexpr std::string_view kTableCaption = "Nearest values below and above the ideal sense resistor";
inline constexpr std::string_view kAccuracyCaption = "Accuracy Budget";
inline constexpr std::string_view kInputsCaption = "Part and Conditions";
// Shown while the window's own inputs are "" or "0", where its command stops.
inline constexpr std::string_view kNotSized = "Type the maximum current and the battery capacity into the window.";
inline constexpr std::string_view kClose = "Close";

struct Input {
  std::string_view name;                      // the control's name
  std::string_view key;                       // the page's key for it: "tolerance"
  std::string_view caption;
  std::string_view PartsRequest::*field;      // where the text goes
  bool numeric;                               // one number, not a list
};

inline constexpr PartsRequest kDefaults{};

inline constexpr std::array<Input, 6> kInputs = {{
    {"PartsPeakTxt", "peak", "Peak Current (mA):", &PartsRequest::Peak, true},
    {"PartsToleranceTxt", "tolerance", "Tolerance (%):", &PartsRequest::Tolerance, true},
    {"PartsTcrTxt", "tcr", "TCR (ppm/C):", &PartsRequest::Tcr, true},
    {"PartsTminTxt", "tmin", "Lowest Temperature (C):", &PartsRequest::Tmin, true},
    {"PartsTmaxTxt", "tmax", "Highest Temperature (C):", &PartsRequest::Tmax, true},
    {"PartsStockTxt", "stock", "Stock (mOhm, separated by commas):", &PartsRequest::Stock, false},
}};

// "" for the peak: the maximum current stands for it.
constexpr std::string_view DefaultText(const Input& input) { return kDefaults.*input.field; }

}  // namespace kvg::form::parts
