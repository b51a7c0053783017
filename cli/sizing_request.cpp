#include "cli/sizing_request.h"

#include <algorithm>
#include <array>

#include "sizing/capacity_bar.h"
#include "sizing/failure_text.h"
#include "sizing/number_text.h"
#include "sizing/patterns.h"

namespace kvg::cli {
namespace {

// The texts of the window's prescaler list, the only M it can give.
constexpr std::array<std::string_view, 8> kPreScalerTexts = {"1", "2", "4", "8", "16", "32", "64", "128"};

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
  const auto failed = [&](Failure failure) {
    return Refusal{kFailure, ExplainIdealFailure(failure, current, capacity)};
  };

  const auto sized = SizeFromCurrentAndCapacity(current, capacity);
  if (!sized) return failed(sized.failure());
  // A span of 0 to 100 gives the percentage in one division, with no second rounding.
  const auto share = CapacityBarWidth(sized->FullScaleAcr, ReadNumber(capacity), 0, 100);
  if (!share) return IdealReport{*sized, std::nullopt, failed(share.failure()).message};
  return IdealReport{*sized, RoundByPattern(*share, pattern::kTwoDecimals), {}};
}

Reply SizeAdjusted(std::string_view resistor, std::string_view preScaler) {
  if (auto refused = Guard(resistor, "RESISTOR", "sense resistor", "mOhm")) return *refused;
  if (std::find(kPreScalerTexts.begin(), kPreScalerTexts.end(), preScaler) == kPreScalerTexts.end()) {
    return Refusal{kBadUsage,
                   "M is \"" + std::string(preScaler) + "\"; it must be one of 1, 2, 4, 8, 16, 32, 64, 128"};
  }
  const auto sized = SizeFromResistorAndPreScaler(resistor, ReadNumber(preScaler));
  // No capacity takes part, so the explanation has none to quote.
  if (!sized) return Refusal{kFailure, ExplainAdjustedFailure(sized.failure(), resistor, "")};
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
