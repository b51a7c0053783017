// Any two texts through both sizings and the capacity bar. The input is one
// byte that picks the prescaler of the second column, then the first text
// (current or resistor), a NUL, and the capacity text.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/properties.h"
#include "sizing/adjusted_sizing.h"
#include "sizing/chip.h"
#include "sizing/ideal_sizing.h"
#include "sizing/number_text.h"
#include "sizing/patterns.h"
#include "sizing/register_share.h"

namespace {

using namespace kvg;
using fuzz::CheckRounded;
using fuzz::Exact;
using fuzz::Quoted;
using fuzz::Same;

using chip::kPreScalerLadder;
// The window's capacity scale, twips.
constexpr double kScaleLeft = 720;
constexpr double kScaleRight = 10680;

void CheckBar(double fullScaleAcr, double capacity, const std::string& where) {
  const double span = kScaleRight - kScaleLeft;
  const auto share = ShareOfRegister(fullScaleAcr, capacity);
  const auto width = share ? share->Of(span) : Outcome<double>(share.failure());
  const auto detail = [&] {
    return where + ", bar of ACR " + Exact(fullScaleAcr) + " and capacity " + Exact(capacity) + ": " +
           (width ? Exact(*width) : std::string("failed"));
  };
  if (width) {
    KVG_REQUIRE(std::isfinite(*width), detail());
    // The window's bar and kvgsize's percentage are the formula itself, to the bit.
    KVG_REQUIRE(capacity > fullScaleAcr || Same(*width, (span * capacity) / fullScaleAcr), detail());
    const auto percent = share->Percent();
    KVG_REQUIRE(!percent || capacity > fullScaleAcr || Same(*percent, (100 * capacity) / fullScaleAcr), detail());
    if (capacity > fullScaleAcr) {
      KVG_REQUIRE(Same(*width, span), detail());
    } else if (fullScaleAcr > 0 && capacity >= 0) {
      // At C = A the width may pass the span by an ulp, gone in the window's single precision.
      KVG_REQUIRE(*width >= 0 && static_cast<float>(*width) <= static_cast<float>(span), detail());
    }
    return;
  }
  KVG_REQUIRE(width.failure() == Failure::BarWidth, detail());
  // Only an empty register or a step beyond the double range may fail.
  const bool leavesRange = !std::isfinite(fullScaleAcr - capacity) || !std::isfinite(span * capacity) ||
                           !std::isfinite(span * capacity / fullScaleAcr);
  KVG_REQUIRE((fullScaleAcr == 0 && capacity <= 0) || leavesRange, detail());
}

// The stage whose figures stand when a formula fails.
IdealStage StageBefore(Failure failure) {
  switch (failure) {
    case Failure::ResistorFromCurrent:
      return IdealStage::None;
    case Failure::IdealPreScaler:
      return IdealStage::ResistorFromCurrent;
    case Failure::HourBoundary:
    case Failure::RecomputedResistor:
      return IdealStage::IdealPreScaler;
    default:
      return IdealStage::PreScaler;
  }
}

void CheckIdeal(std::string_view currentText, std::string_view capacityText) {
  const auto whole = SizeFromCurrentAndCapacity(currentText, capacityText);
  const IdealProgress progress = SizeIdealProgress(currentText, capacityText);
  const std::string where = "ideal sizing of " + Quoted(currentText) + " mA, " + Quoted(capacityText) + " mAh";
  const auto stage = [&] { return where + ", reached stage " + std::to_string(static_cast<int>(progress.Reached)); };

  KVG_REQUIRE(static_cast<bool>(whole) == !progress.StoppedBy, stage());
  KVG_REQUIRE(progress.StoppedBy.has_value() == (progress.Reached != IdealStage::ChargeScale), stage());
  if (!whole) {
    const Failure failure = whole.failure();
    KVG_REQUIRE(failure == *progress.StoppedBy, stage());
    KVG_REQUIRE(failure != Failure::MaxCurrent && failure != Failure::BarWidth, stage());
    KVG_REQUIRE(progress.Reached == StageBefore(failure), stage());
    // No figure of a stage not reached is shown.
    const IdealSizing& p = progress.Figures;
    KVG_REQUIRE(p.ChargeLsb == 0 && p.FullScaleAcr == 0, stage());
    if (progress.Reached < IdealStage::PreScaler) KVG_REQUIRE(p.PreScalerText.empty() && p.PreScaler == 0, stage());
    if (progress.Reached < IdealStage::IdealPreScaler) KVG_REQUIRE(p.IdealPreScaler == 0, stage());
    if (progress.Reached < IdealStage::ResistorFromCurrent) KVG_REQUIRE(p.ResistorFromCurrent == 0, stage());
    return;
  }
  const IdealSizing& s = *whole;
  const auto detail = [&] {
    return where + ": slot " + std::to_string(s.MarkerSlot) + ", M " + s.PreScalerText + ", ideal M " +
           Exact(s.IdealPreScaler) + ", resistor " + Exact(s.ResistorFromCurrent) + " -> " + Exact(s.SenseResistor);
  };

  const IdealSizing& p = progress.Figures;
  KVG_REQUIRE(Same(s.ResistorFromCurrent, p.ResistorFromCurrent) && Same(s.SenseResistor, p.SenseResistor) &&
                  s.ResistorRecomputed == p.ResistorRecomputed && Same(s.IdealPreScaler, p.IdealPreScaler) &&
                  s.PreScalerText == p.PreScalerText && Same(s.PreScaler, p.PreScaler) &&
                  s.MarkerSlot == p.MarkerSlot && Same(s.ChargeLsb, p.ChargeLsb) && Same(s.FullScaleAcr, p.FullScaleAcr),
              detail());

  CheckRounded(s.ResistorFromCurrent, pattern::kResistor, where + ", ResistorFromCurrent");
  CheckRounded(s.SenseResistor, pattern::kResistor, where + ", SenseResistor");
  CheckRounded(s.IdealPreScaler, pattern::kTwoDecimals, where + ", IdealPreScaler");
  CheckRounded(s.ChargeLsb, pattern::kChargeLsb, where + ", ChargeLsb");
  CheckRounded(s.FullScaleAcr, pattern::kTwoDecimals, where + ", FullScaleAcr");

  KVG_REQUIRE(s.MarkerSlot >= 0 && s.MarkerSlot < chip::kMarkerSlots, detail());
  KVG_REQUIRE(s.PreScalerText == chip::StepOfSlot(s.MarkerSlot).text, detail());
  KVG_REQUIRE(Same(s.PreScaler, ReadNumber(s.PreScalerText)), detail());
  KVG_REQUIRE(NumberText(s.PreScaler) == s.PreScalerText, detail());
  KVG_REQUIRE(s.ResistorRecomputed == (s.MarkerSlot == chip::kSlotBeyondBoundary), detail());
  if (!s.ResistorRecomputed) KVG_REQUIRE(Same(s.SenseResistor, s.ResistorFromCurrent), detail());

  // The ladder: the lowest row whose M is at least the ideal M.
  if (s.MarkerSlot < chip::kSlotWithinBoundary) {
    const double row = kPreScalerLadder[static_cast<std::size_t>(s.MarkerSlot)].value;
    const double below = s.MarkerSlot == 0 ? 0 : kPreScalerLadder[static_cast<std::size_t>(s.MarkerSlot) - 1].value;
    KVG_REQUIRE(s.IdealPreScaler <= row && (s.MarkerSlot == 0 || s.IdealPreScaler > below), detail());
  } else {
    KVG_REQUIRE(s.IdealPreScaler > kPreScalerLadder[chip::kTopStep - 1].value, detail());
    const bool beyondHours = ReadNumber(currentText) * chip::kHourBoundary < ReadNumber(capacityText);
    KVG_REQUIRE(beyondHours == (s.MarkerSlot == chip::kSlotBeyondBoundary), detail());
  }

  // What the first column leaves in the second gives the same charge figures.
  const std::string resistorShown = NumberText(s.SenseResistor);
  const auto adjusted = SizeFromResistorAndPreScaler(resistorShown, ReadNumber(s.PreScalerText));
  // Unless the current it measures would show as 0 mA, which the second column refuses.
  const double measured = (chip::kFullScaleSenseMv / s.SenseResistor) * chip::kUnitFactor;
  if (RoundByPattern(measured, pattern::kTwoDecimals) == 0) {
    KVG_REQUIRE(!adjusted && adjusted.failure() == Failure::MaxCurrentRounded,
                detail() + ", second column " + resistorShown);
    CheckBar(s.FullScaleAcr, ReadNumber(capacityText), where);
    return;
  }
  KVG_REQUIRE(adjusted, detail() + ", second column " + resistorShown);
  KVG_REQUIRE(Same(adjusted->ChargeLsb, s.ChargeLsb) && Same(adjusted->FullScaleAcr, s.FullScaleAcr),
              detail() + ", second column gives " + Exact(adjusted->ChargeLsb) + " uAh, " +
                  Exact(adjusted->FullScaleAcr) + " mAh");

  CheckBar(s.FullScaleAcr, ReadNumber(capacityText), where);
}

void CheckAdjusted(std::string_view resistorText, double preScaler, std::string_view capacityText) {
  const auto whole = SizeFromResistorAndPreScaler(resistorText, preScaler);
  const std::string where = "sizing from " + Quoted(resistorText) + " mOhm, M " + Exact(preScaler);
  const double resistor = ReadNumber(resistorText);
  const double current = (chip::kFullScaleSenseMv / resistor) * chip::kUnitFactor;

  // The current first, then the charge scale of the stages, resistor as read.
  if (!std::isfinite(current) || !std::isfinite(resistor)) {
    KVG_REQUIRE(!whole && whole.failure() == Failure::MaxCurrent, where);
    return;
  }
  // A current not 0 that would show as 0 mA fails before the charge scale.
  if (current != 0 && RoundByPattern(current, pattern::kTwoDecimals) == 0) {
    KVG_REQUIRE(!whole && whole.failure() == Failure::MaxCurrentRounded, where);
    return;
  }
  const auto scale = SizeChargeScale(resistor, preScaler);
  KVG_REQUIRE(static_cast<bool>(whole) == static_cast<bool>(scale), where);
  if (!whole) {
    KVG_REQUIRE(whole.failure() == scale.failure(), where);
    return;
  }
  const AdjustedSizing& s = *whole;
  const auto detail = [&] {
    return where + ": " + Exact(s.MaxCurrent) + " mA, " + Exact(s.ChargeLsb) + " uAh, " + Exact(s.FullScaleAcr) + " mAh";
  };
  KVG_REQUIRE(Same(s.ChargeLsb, scale->ChargeLsb) && Same(s.FullScaleAcr, scale->FullScaleAcr), detail());

  CheckRounded(s.MaxCurrent, pattern::kTwoDecimals, where + ", MaxCurrent");
  CheckRounded(s.ChargeLsb, pattern::kChargeLsb, where + ", ChargeLsb");
  CheckRounded(s.FullScaleAcr, pattern::kTwoDecimals, where + ", FullScaleAcr");
  // A negative resistor gives negative figures, never figures of the other sign.
  for (const double figure : {s.MaxCurrent, s.ChargeLsb, s.FullScaleAcr}) {
    KVG_REQUIRE(figure == 0 || std::signbit(figure) == std::signbit(resistor), detail());
  }

  CheckBar(s.FullScaleAcr, ReadNumber(capacityText), where);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const double preScaler = kPreScalerLadder[data[0] % kPreScalerLadder.size()].value;
  const std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
  const std::size_t nul = rest.find('\0');
  const std::string_view first = rest.substr(0, nul);
  const std::string_view capacity = nul == std::string_view::npos ? std::string_view() : rest.substr(nul + 1);

  CheckIdeal(first, capacity);
  CheckAdjusted(first, preScaler, capacity);
  return 0;
}
