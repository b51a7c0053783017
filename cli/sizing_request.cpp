#include "cli/sizing_request.h"

#include <algorithm>

#include "sizing/chip.h"
#include "sizing/failure_text.h"
#include "sizing/number_text.h"
#include "sizing/patterns.h"
#include "sizing/register_share.h"

namespace kvg::cli {
namespace {

// The window stops quietly here; a program must say why it did nothing.
std::optional<Refusal> Guard(std::string_view text, std::string_view name, std::string_view what,
                             std::string_view unit) {
  if (!IsEmptyOrZeroText(text)) return std::nullopt;
  const std::string told = text.empty() ? " is empty; enter the " + std::string(what) + " in " + std::string(unit)
                                        : " is 0; enter a " + std::string(what) + " other than 0";
  return Refusal{kBadUsage, std::string(name) + told};
}

Reply SizeIdeal(std::string_view current, std::string_view capacity) {
  if (auto refused = Guard(current, "CURRENT", "maximum current", "mA")) return *refused;
  if (auto refused = Guard(capacity, "CAPACITY", "battery capacity", "mAh")) return *refused;
  const IdealProgress progress = SizeIdealProgress(current, capacity);
  if (progress.StoppedBy) return Refusal{kFailure, ExplainIdealFailure(progress, current, capacity)};
  const auto share = ShareOfRegister(progress.Figures.FullScaleAcr, ReadNumber(capacity));
  const auto percent = share ? share->Percent() : Outcome<double>(share.failure());
  if (!percent) return IdealReport{progress.Figures, std::nullopt, ExplainShareFailure(capacity)};
  return IdealReport{progress.Figures, RoundByPattern(*percent, pattern::kTwoDecimals), {}};
}

Reply SizeAdjusted(std::string_view resistor, std::string_view preScaler) {
  if (auto refused = Guard(resistor, "RESISTOR", "sense resistor", "mOhm")) return *refused;
  // The texts of the window's prescaler list are the only M it can give.
  const auto& ladder = chip::kPreScalerLadder;
  if (std::none_of(ladder.begin(), ladder.end(), [&](const auto& step) { return step.text == preScaler; })) {
    std::string steps;
    for (const auto& step : ladder) steps.append(steps.empty() ? "" : ", ").append(step.text);
    return Refusal{kBadUsage, "M is \"" + std::string(preScaler) + "\"; it must be one of " + steps};
  }
  const auto sized = SizeFromResistorAndPreScaler(resistor, ReadNumber(preScaler));
  if (!sized) return Refusal{kFailure, ExplainAdjustedFailure(sized.failure(), resistor)};
  return *sized;
}

}  // namespace

std::optional<Mode> ModeNamed(std::string_view name) {
  if (name == "ideal") return Mode::Ideal;
  if (name == "adjusted") return Mode::Adjusted;
  return std::nullopt;
}

Reply Size(Mode mode, std::string_view first, std::string_view second) {
  return mode == Mode::Ideal ? SizeIdeal(first, second) : SizeAdjusted(first, second);
}

}  // namespace kvg::cli
