// The wording of the Parts window beside its table: the title, the inputs
// with their captions and texts at start, the headings, the budget's lines
// and the table as copied text, for every edition that shows the table.
//   Heading(kColumns[4], " ") is "Max Current (mA)"; with "\n" the unit
//   stands on a line of its own; Heading(kColumns[0], " ") is "Series".
//   BudgetLine(kAccuracyColumns[2], "0.225") is "Drift (%): 0.225".
//   TabSeparated(table): the headings, then one line a row, the cells split
//   by tabs and each line ended by "\n", as a spreadsheet pastes it.
//   RequestFrom("100", "1000", {"", "1", "50", "-20", "60", ""}, {}) is
//   SizeParts' request for 100 mA and 1000 mAh with every default.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "form/parts_table.h"
#include "sizing/parts_sizing.h"

namespace kvg::form::parts {

inline constexpr std::string_view kWindowName = "PartsWindow";
inline constexpr std::string_view kWindowTitle = "Parts";

struct Input {
  std::string_view name;
  std::string_view caption;
  std::string_view accessibleName;  // the caption without its colon
  std::string_view start;           // the text at start: the core's default
  std::string_view placeholder = {};  // what an empty box says it stands for
};

enum InputIndex : std::size_t { kPeak, kTolerance, kTcr, kTmin, kTmax, kStock, kInputCount };
inline constexpr PartsRequest kDefaults{};
inline constexpr std::array<Input, kInputCount> kInputs = {{
    {"PartsPeakTxt", "Peak Current (mA):", "Peak Current (mA)", kDefaults.Peak, "the maximum current"},
    {"PartsToleranceTxt", "Tolerance (%):", "Tolerance (%)", kDefaults.Tolerance},
    {"PartsTcrTxt", "TCR (ppm/C):", "TCR (ppm/C)", kDefaults.Tcr},
    {"PartsTminTxt", "Lowest Temperature (C):", "Lowest Temperature (C)", kDefaults.Tmin},
    {"PartsTmaxTxt", "Highest Temperature (C):", "Highest Temperature (C)", kDefaults.Tmax},
    {"PartsStockTxt", "Stock (mOhm):", "Stock (mOhm)", kDefaults.Stock, "250, 270, 300"},
}};

// The series shown: every one, or the one chosen.
inline constexpr std::string_view kSeriesName = "PartsSeriesComb";
inline constexpr std::string_view kSeriesCaption = "Series:";
inline constexpr std::string_view kSeriesAccessibleName = "Series";
inline constexpr std::string_view kEverySeries = "All";

inline constexpr std::string_view kTableName = "PartsTable";
inline constexpr std::string_view kTableAccessibleName = "Candidate resistors";
inline constexpr std::string_view kIdealName = "PartsIdealLbl";
inline constexpr std::string_view kFailureName = "PartsFailureLbl";
inline constexpr std::string_view kNotesName = "PartsNotesLbl";
inline constexpr std::string_view kHelpName = "PartsHelpLbl";
inline constexpr std::string_view kCopyName = "PartsCopyBtn";
inline constexpr std::string_view kCopyCaption = "&Copy";
inline constexpr std::string_view kCopyDescription = "Copies the table as tab-separated text";

inline constexpr std::string_view kBudgetName = "PartsBudgetFrame";
inline constexpr std::string_view kBudgetHeading = "Accuracy Budget";
// The budget's computed figures; tolerance and TCR are the inputs above.
struct BudgetFigure {
  std::string_view key;
  std::string_view name;
};
inline constexpr std::array<BudgetFigure, 4> kBudgetFigures = {{
    {"Drift", "PartsDriftLbl"},
    {"WorstCase", "PartsWorstCaseLbl"},
    {"Rss", "PartsRssLbl"},
    {"ChargeError", "PartsChargeErrorLbl"},
}};

// Where a guard stops the sizing, nothing is wrong yet: the boxes are empty.
inline constexpr std::string_view kNothingToSize =
    "Enter the maximum current and the battery capacity in the calculator window.";

// Cells in words rather than figures.
inline constexpr std::array<std::string_view, 4> kWordColumns = {"Series", "Side", "Fits", "Breaks"};
constexpr bool IsWordColumn(std::string_view key) {
  for (const std::string_view word : kWordColumns)
    if (word == key) return true;
  return false;
}

std::string Heading(const Column& column, std::string_view beforeUnit);
std::string BudgetLine(const Column& column, std::string_view figure);
// The accuracy column of a key; every key of kBudgetFigures has one.
const Column& AccuracyColumn(std::string_view key);
std::string TabSeparated(const PartsTable& table);

// The calculator's two boxes and the inputs' texts, in kInputs' order.
PartsRequest RequestFrom(std::string_view current, std::string_view capacity,
                         const std::array<std::string_view, kInputCount>& texts, std::optional<Series> only);

}  // namespace kvg::form::parts
