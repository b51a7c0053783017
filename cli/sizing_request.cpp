#include "cli/sizing_request.h"

#include <algorithm>

#include "form/commands.h"
#include "sizing/chip.h"
#include "sizing/number_text.h"
#include "sizing/patterns.h"

namespace kvg::cli {
// The window stops quietly here; a program must say why it did nothing.
std::optional<Refusal> Guard(std::string_view text, std::string_view name, std::string_view what,
                             std::string_view unit) {
  if (!IsEmptyOrZeroText(text)) return std::nullopt;
  const std::string told = text.empty() ? " is empty; enter the " + std::string(what) + " in " + std::string(unit)
                                        : " is 0; enter a " + std::string(what) + " other than 0";
  return Refusal{kBadUsage, std::string(name) + told};
}

namespace {

// The window's own command computes the record; kvgsize only says it its way.
Reply SizeIdeal(std::string_view current, std::string_view capacity, std::vector<std::string>* hidden) {
  const form::CommandRecord record =
      form::IdealCommand(current, capacity, form::kLine1.x1, form::kLine1.x2, form::Detail::FiguresOnly);
  if (hidden) *hidden = record.hidden;
  if (record.stoppedAt == &form::kImaxTxt) return *Guard(current, "CURRENT", "maximum current", "mA");
  if (record.stoppedAt == &form::kBattCapTxt) return *Guard(capacity, "CAPACITY", "battery capacity", "mAh");
  if (record.trouble == form::Trouble::Sizing) return Refusal{kFailure, record.failure};
  const IdealSizing& figures = record.ideal->Figures;
  if (record.trouble == form::Trouble::Share) return IdealReport{{figures, std::nullopt}, record.failure};
  return IdealReport{{figures, RoundByPattern(*record.sharePercent, pattern::kTwoDecimals)}, {}};
}

Reply SizeAdjusted(std::string_view resistor, std::string_view preScaler, std::vector<std::string>* hidden) {
  // The texts of the window's prescaler list are the only M it can give.
  const auto& ladder = chip::kPreScalerLadder;
  if (IsEmptyOrZeroText(resistor)) return *Guard(resistor, "RESISTOR", "sense resistor", "mOhm");
  if (std::none_of(ladder.begin(), ladder.end(), [&](const auto& step) { return step.text == preScaler; })) {
    std::string steps;
    for (const auto& step : ladder) steps.append(steps.empty() ? "" : ", ").append(step.text);
    return Refusal{kBadUsage, "M is \"" + std::string(preScaler) + "\"; it must be one of " + steps};
  }
  // kvgsize draws no bar, so no capacity goes in and the record's share is not read.
  const form::CommandRecord record =
      form::AdjustedCommand(resistor, preScaler, "", form::kLine1.x1, form::kLine1.x2, form::Detail::FiguresOnly);
  if (hidden) *hidden = record.hidden;
  if (record.trouble == form::Trouble::Sizing) return Refusal{kFailure, record.failure};
  return *record.adjusted;
}

}  // namespace

std::optional<Mode> ModeNamed(std::string_view name) {
  if (name == "ideal") return Mode::Ideal;
  if (name == "adjusted") return Mode::Adjusted;
  return std::nullopt;
}

Reply Size(Mode mode, std::string_view first, std::string_view second, std::vector<std::string>* hidden) {
  if (hidden) hidden->clear();
  return mode == Mode::Ideal ? SizeIdeal(first, second, hidden) : SizeAdjusted(first, second, hidden);
}

}  // namespace kvg::cli
