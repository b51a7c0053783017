// The figures of each sized record by the keys kvgsize's JSON gives them, in
// its order, for every edition that names them (the Python module's
// attributes and dictionaries). A visit calls visit(key, value) once per key,
// whatever the figures are, so visiting a default record lists the keys.
//   EachIdealField(figures, visit): visit("ResistorFromCurrent", 500.0), ...,
//   visit("PreScalerText", std::string_view("128")), ...,
//   visit("CapacityShare", std::optional<double>(100.0)).
// A value is a double, an int, a bool, a std::string_view, a
// std::optional<double> (absent: JSON null), a Breaks, the candidates or the
// accuracy budget.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "form/commands.h"
#include "sizing/adjusted_sizing.h"
#include "sizing/chip.h"
#include "sizing/ideal_sizing.h"
#include "sizing/number_text.h"
#include "sizing/parts_sizing.h"
#include "sizing/patterns.h"

namespace kvg::form::fields {

// The ideal record with the share of the register that its capacity fills,
// in percent as shown (two decimals); no share where no bar can be drawn.
struct IdealFigures {
  IdealSizing sizing;
  std::optional<double> CapacityShare;
};

// The figures of an ideal command that reached its bar, or tried to.
inline IdealFigures IdealFiguresOf(const CommandRecord& record) {
  IdealFigures figures{record.ideal ? record.ideal->Figures : IdealSizing{}, std::nullopt};
  if (record.sharePercent) figures.CapacityShare = RoundByPattern(*record.sharePercent, pattern::kTwoDecimals);
  return figures;
}

template <typename Visit>
void EachIdealField(const IdealFigures& figures, Visit&& visit) {
  const IdealSizing& s = figures.sizing;
  visit("ResistorFromCurrent", s.ResistorFromCurrent);
  visit("SenseResistor", s.SenseResistor);
  visit("ResistorRecomputed", s.ResistorRecomputed);
  visit("IdealPreScaler", s.IdealPreScaler);
  visit("PreScalerText", std::string_view(s.PreScalerText));
  visit("PreScaler", s.PreScaler);
  visit("MarkerSlot", s.MarkerSlot);
  visit("ChargeLsb", s.ChargeLsb);
  visit("FullScaleAcr", s.FullScaleAcr);
  visit("CapacityShare", figures.CapacityShare);
}

template <typename Visit>
void EachAdjustedField(const AdjustedSizing& s, Visit&& visit) {
  visit("MaxCurrent", s.MaxCurrent);
  visit("ChargeLsb", s.ChargeLsb);
  visit("FullScaleAcr", s.FullScaleAcr);
}

// Why an input the guards stop gave nothing: "CURRENT is 0; enter a maximum
// current other than 0", with the input's name as the edition spells it.
struct GuardedInput {
  std::string_view what, unit;
};
inline constexpr GuardedInput kCurrentInput{"maximum current", "mA"};
inline constexpr GuardedInput kCapacityInput{"battery capacity", "mAh"};
inline constexpr GuardedInput kResistorInput{"sense resistor", "mOhm"};

inline std::string GuardExplanation(std::string_view text, std::string_view name, GuardedInput input) {
  return std::string(name) + (text.empty() ? " is empty; enter the " + std::string(input.what) + " in " +
                                                 std::string(input.unit)
                                           : " is 0; enter a " + std::string(input.what) + " other than 0");
}

// Why a prescaler is none of the list's texts: M is "3"; it must be one of 1, 2, ... 128.
inline std::string LadderExplanation(std::string_view name, std::string_view text) {
  std::string steps;
  for (const auto& step : chip::kPreScalerLadder) steps.append(steps.empty() ? "" : ", ").append(step.text);
  return std::string(name) + " is \"" + std::string(text) + "\"; it must be one of " + steps;
}

// Why a series is none of the four: series is "E12"; give E24, E48, E96 or E192.
inline std::string SeriesExplanation(std::string_view name, std::string_view text) {
  std::string names;
  for (std::size_t i = 0; i < std::size(kAllSeries); ++i) {
    names.append(i == 0 ? "" : i + 1 == std::size(kAllSeries) ? " or " : ", ").append(SeriesName(kAllSeries[i]));
  }
  return std::string(name) + " is \"" + std::string(text) + "\"; give " + names;
}

}  // namespace kvg::form::fields
