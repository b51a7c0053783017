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
#include "sizing/capacity_bar.h"
#include "sizing/chip.h"
#include "sizing/ideal_sizing.h"
#include "sizing/number_text.h"
#include "sizing/patterns.h"

namespace {

using namespace kvg;
using fuzz::CheckRounded;
using fuzz::Exact;
using fuzz::Quoted;
using fuzz::Same;

constexpr double kPreScalers[] = {1, 2, 4, 8, 16, 32, 64, 128};
constexpr std::string_view kPreScalerTexts[] = {"1", "2", "4", "8", "16", "32", "64", "128"};
// The window's capacity scale, twips.
constexpr double kScaleLeft = 720;
constexpr double kScaleRight = 10680;

// The sizing as the window runs it, writing its figures between the stages.
Outcome<IdealSizing> ByStages(std::string_view currentText, std::string_view capacityText) {
  const auto resistor = SizeResistorFromCurrent(currentText);
  if (!resistor) return resistor.failure();
  const auto ideal = SizeIdealPreScaler(*resistor, capacityText);
  if (!ideal) return ideal.failure();
  const auto choice = ChoosePreScaler(*resistor, *ideal);
  if (!choice) return choice.failure();
  const double preScaler = ReadNumber(choice->PreScalerText);
  const auto scale = SizeChargeScale(choice->SenseResistor, preScaler);
  if (!scale) return scale.failure();
  return IdealSizing{resistor->ResistorFromCurrent, choice->SenseResistor, choice->ResistorRecomputed,
                     ideal->IdealPreScaler,         choice->PreScalerText,  preScaler,
                     choice->MarkerSlot,            scale->ChargeLsb,       scale->FullScaleAcr};
}

void CheckBar(double fullScaleAcr, double capacity, const std::string& where) {
  const auto width = CapacityBarWidth(fullScaleAcr, capacity, kScaleLeft, kScaleRight);
  const double span = kScaleRight - kScaleLeft;
  const auto detail = [&] {
    return where + ", bar of ACR " + Exact(fullScaleAcr) + " and capacity " + Exact(capacity) + ": " +
           (width ? Exact(*width) : std::string("failed"));
  };
  if (width) {
    KVG_REQUIRE(std::isfinite(*width), detail());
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

void CheckIdeal(std::string_view currentText, std::string_view capacityText) {
  const auto whole = SizeFromCurrentAndCapacity(currentText, capacityText);
  const auto staged = ByStages(currentText, capacityText);
  const std::string where = "ideal sizing of " + Quoted(currentText) + " mA, " + Quoted(capacityText) + " mAh";

  KVG_REQUIRE(static_cast<bool>(whole) == static_cast<bool>(staged), where);
  if (!whole) {
    const Failure failure = whole.failure();
    KVG_REQUIRE(failure == staged.failure(), where);
    KVG_REQUIRE(failure != Failure::MaxCurrent && failure != Failure::BarWidth, where);
    return;
  }
  const IdealSizing& s = *whole;
  const auto detail = [&] {
    return where + ": slot " + std::to_string(s.MarkerSlot) + ", M " + s.PreScalerText + ", ideal M " +
           Exact(s.IdealPreScaler) + ", resistor " + Exact(s.ResistorFromCurrent) + " -> " + Exact(s.SenseResistor);
  };

  KVG_REQUIRE(Same(s.ResistorFromCurrent, staged->ResistorFromCurrent) && Same(s.SenseResistor, staged->SenseResistor) &&
                  s.ResistorRecomputed == staged->ResistorRecomputed && Same(s.IdealPreScaler, staged->IdealPreScaler) &&
                  s.PreScalerText == staged->PreScalerText && Same(s.PreScaler, staged->PreScaler) &&
                  s.MarkerSlot == staged->MarkerSlot && Same(s.ChargeLsb, staged->ChargeLsb) &&
                  Same(s.FullScaleAcr, staged->FullScaleAcr),
              detail());

  CheckRounded(s.ResistorFromCurrent, pattern::kResistor, where + ", ResistorFromCurrent");
  CheckRounded(s.SenseResistor, pattern::kResistor, where + ", SenseResistor");
  CheckRounded(s.IdealPreScaler, pattern::kTwoDecimals, where + ", IdealPreScaler");
  CheckRounded(s.ChargeLsb, pattern::kChargeLsb, where + ", ChargeLsb");
  CheckRounded(s.FullScaleAcr, pattern::kTwoDecimals, where + ", FullScaleAcr");

  KVG_REQUIRE(s.MarkerSlot >= 0 && s.MarkerSlot <= 8, detail());
  KVG_REQUIRE(s.PreScalerText == kPreScalerTexts[s.MarkerSlot < 7 ? s.MarkerSlot : 7], detail());
  KVG_REQUIRE(Same(s.PreScaler, ReadNumber(s.PreScalerText)), detail());
  KVG_REQUIRE(NumberText(s.PreScaler) == s.PreScalerText, detail());
  KVG_REQUIRE(s.ResistorRecomputed == (s.MarkerSlot == 8), detail());
  if (s.MarkerSlot != 8) KVG_REQUIRE(Same(s.SenseResistor, s.ResistorFromCurrent), detail());

  // The ladder: the lowest row whose M is at least the ideal M.
  if (s.MarkerSlot < 7) {
    const double row = kPreScalers[s.MarkerSlot];
    KVG_REQUIRE(s.IdealPreScaler <= row && (s.MarkerSlot == 0 || s.IdealPreScaler > row / 2), detail());
  } else {
    KVG_REQUIRE(s.IdealPreScaler > 64, detail());
    const bool beyondHours = ReadNumber(currentText) * chip::kHourBoundary < ReadNumber(capacityText);
    KVG_REQUIRE(beyondHours == (s.MarkerSlot == 8), detail());
  }

  // What the first column leaves in the second gives the same charge figures.
  const std::string resistorShown = NumberText(s.SenseResistor);
  const auto adjusted = SizeFromResistorAndPreScaler(resistorShown, ReadNumber(s.PreScalerText));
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
  const double preScaler = kPreScalers[data[0] & 7];
  const std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
  const std::size_t nul = rest.find('\0');
  const std::string_view first = rest.substr(0, nul);
  const std::string_view capacity = nul == std::string_view::npos ? std::string_view() : rest.substr(nul + 1);

  CheckIdeal(first, capacity);
  CheckAdjusted(first, preScaler, capacity);
  return 0;
}
