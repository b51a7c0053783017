// The wording around the Parts table, for the page's panel and the window
// alike: the title, the inputs with their captions, the request field each
// fills and its text at start, the headings, the budget's lines and the
// table as copied text.
//   kInputs[kTolerance] is PartsToleranceTxt, "Tolerance (%):", key
//   "tolerance", filling PartsRequest::Tolerance, "1" until another is typed.
//   Heading(kColumns[4], " ") is "Max Current (mA)"; with "\n" the unit
//   stands on a line of its own; Heading(kColumns[0], " ") is "Series".
//   BudgetLine(kAccuracyColumns[2], "0.225") is "Drift (%): 0.225".
//   TabSeparated(table): the context (the inputs, the ideal, the
//   recommendation and the default budget, a caption and its text a line),
//   a blank line, the headings, then one line a row, the cells split by tabs
//   and each line ended by "\n", as a spreadsheet pastes it.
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
inline constexpr std::string_view kPanelName = "PartsPanel";
inline constexpr std::string_view kTitle = "Parts";
inline constexpr std::string_view kTableCaption = "Nearest values below and above the ideal sense resistor";
inline constexpr std::string_view kInputsCaption = "Part and Conditions";
inline constexpr std::string_view kClose = "Close";

struct Input {
  std::string_view name;                  // the control's name
  std::string_view key;                   // the page's key for it: "tolerance"
  std::string_view caption;
  std::string_view accessibleName;        // the caption without its colon
  std::string_view PartsRequest::*field;  // where its text goes
  std::string_view start;                 // the text at start: the sizing's default for the field
  bool numeric = true;                    // one number, not a list
  std::string_view placeholder = {};      // what an empty box says it stands for
};

enum InputIndex : std::size_t { kPeak, kTolerance, kTcr, kTmin, kTmax, kStock, kInputCount };
inline constexpr PartsRequest kDefaults{};
inline constexpr std::array<Input, kInputCount> kInputs = {{
    {"PartsPeakTxt", "peak", "Peak Current (mA):", "Peak Current (mA)", &PartsRequest::Peak, kDefaults.Peak, true,
     "the maximum current"},
    {"PartsToleranceTxt", "tolerance", "Tolerance (%):", "Tolerance (%)", &PartsRequest::Tolerance,
     kDefaults.Tolerance},
    {"PartsTcrTxt", "tcr", "TCR (ppm/C):", "TCR (ppm/C)", &PartsRequest::Tcr, kDefaults.Tcr},
    {"PartsTminTxt", "tmin", "Lowest Temperature (C):", "Lowest Temperature (C)", &PartsRequest::Tmin,
     kDefaults.Tmin},
    {"PartsTmaxTxt", "tmax", "Highest Temperature (C):", "Highest Temperature (C)", &PartsRequest::Tmax,
     kDefaults.Tmax},
    {"PartsStockTxt", "stock", "Stock (mOhm, separated by commas):", "Stock (mOhm, separated by commas)",
     &PartsRequest::Stock, kDefaults.Stock, false, "250, 270, 300"},
}};

// The window's captions take an Alt-letter each, unique with Copy's C and Open's O; a page's take none.
inline constexpr std::array<char, kInputCount> kInputMnemonics = {'P', 'T', 'R', 'L', 'H', 'S'};
inline constexpr char kSeriesMnemonic = 'e';
// The caption with "&" before the first of its letter: WithMnemonic("TCR (ppm/C):", 'R') is "TC&R (ppm/C):".
std::string WithMnemonic(std::string_view caption, char letter);

// The window's message under each box: what is wrong with it, or that a paste was cut.
inline constexpr std::array<std::string_view, kInputCount> kInputMessageNames = {
    "PartsPeakMsg", "PartsToleranceMsg", "PartsTcrMsg", "PartsTminMsg", "PartsTmaxMsg", "PartsStockMsg"};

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
inline constexpr std::string_view kRecommendationName = "PartsRecommendationLbl";
inline constexpr std::string_view kHelpName = "PartsHelpLbl";
inline constexpr std::string_view kCopyName = "PartsCopyBtn";
inline constexpr std::string_view kCopyCaption = "&Copy";
inline constexpr std::string_view kCopyDescription = "Copies the table as tab-separated text";
// Beside the stock box: a library read from a file, of any length, stands in for the box's text.
inline constexpr std::string_view kOpenName = "PartsOpenBtn";
inline constexpr std::string_view kOpenCaption = "&Open...";
inline constexpr std::string_view kOpenPageCaption = "Open...";  // a page's button takes no mnemonic
inline constexpr std::string_view kOpenDescription = "Reads a parts library (values, or a CSV table) from a file";
inline constexpr std::string_view kOpenFilter = "Parts libraries (*.csv *.txt);;All files (*)";

// The page's button for the same text, where no Ctrl+C in a table copies it.
inline constexpr std::string_view kCopyTableCaption = "Copy table";

inline constexpr std::string_view kBudgetName = "PartsBudgetFrame";
inline constexpr std::string_view kAccuracyCaption = "Accuracy Budget";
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
inline constexpr std::array<std::string_view, 6> kWordColumns = {"Series", "Side", "Part", "Recommended", "Fits",
                                                                 "Breaks"};
constexpr bool IsWordColumn(std::string_view key) {
  for (const std::string_view word : kWordColumns)
    if (word == key) return true;
  return false;
}

// A row as a screen reader names it: "E24 below, recommended", "E192 below,
// does not fit", "stock below RL-270", so that neither mark rests on colour.
std::string RowName(const Row& row);

std::string Heading(const Column& column, std::string_view beforeUnit);
std::string BudgetLine(const Column& column, std::string_view figure);
// The accuracy column of a key; every key of kBudgetFigures has one.
const Column& AccuracyColumn(std::string_view key);
std::string TabSeparated(const PartsTable& table);

// The calculator's two boxes and the inputs' texts, in kInputs' order.
PartsRequest RequestFrom(std::string_view current, std::string_view capacity,
                         const std::array<std::string_view, kInputCount>& texts, std::optional<Series> only);

}  // namespace kvg::form::parts
