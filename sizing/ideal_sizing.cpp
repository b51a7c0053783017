#include "sizing/ideal_sizing.h"

#include <array>

#include "sizing/chip.h"
#include "sizing/finite.h"
#include "sizing/number_text.h"
#include "sizing/patterns.h"

namespace kvg {

using namespace chip;

Outcome<CurrentResistor> SizeResistorFromCurrent(std::string_view currentText) {
  const double current = ReadNumber(currentText);
  const double resistor = (kFullScaleSenseMv / current) * kUnitFactor;
  if (!Finite(resistor, current)) return Failure::ResistorFromCurrent;
  return CurrentResistor{current, resistor, RoundByPattern(resistor, pattern::kResistor)};
}

Outcome<IdealPreScalerStage> SizeIdealPreScaler(const CurrentResistor& resistor, std::string_view capacityText) {
  const double capacity = ReadNumber(capacityText);
  const double idealLsb = capacity / kAcrCounts;
  if (!Finite(idealLsb, capacity)) return Failure::IdealPreScaler;
  const double ideal =
      idealLsb * kTopPreScaler * resistor.UnroundedResistor / kReferenceResistorMohm / kReferenceLsbMah;
  if (!Finite(ideal, resistor.UnroundedResistor)) return Failure::IdealPreScaler;
  return IdealPreScalerStage{capacity, RoundByPattern(ideal, pattern::kTwoDecimals)};
}

Outcome<PreScalerChoice> ChoosePreScaler(const CurrentResistor& resistor, const IdealPreScalerStage& ideal) {
  // The ladder weighs the ideal M as its own display text reads back.
  const double shown = ReadNumber(NumberText(ideal.IdealPreScaler));
  static constexpr std::array<std::string_view, 7> kRows = {"1", "2", "4", "8", "16", "32", "64"};
  for (std::size_t slot = 0; slot < kRows.size(); ++slot) {
    if (shown <= static_cast<double>(1u << slot)) {
      return PreScalerChoice{std::string(kRows[slot]), static_cast<int>(slot), resistor.ResistorFromCurrent, false};
    }
  }

  const double hours = resistor.Current * kHourBoundary;
  if (!Finite(hours, resistor.Current)) return Failure::HourBoundary;
  if (hours >= ideal.Capacity) return PreScalerChoice{"128", 7, resistor.ResistorFromCurrent, false};

  const double limited = ((kAcrCounts * kReferenceLsbMah) / ideal.Capacity) * kReferenceResistorMohm;
  if (!Finite(limited, ideal.Capacity)) return Failure::RecomputedResistor;
  return PreScalerChoice{"128", 8, RoundByPattern(limited, pattern::kResistor), true};
}

Outcome<ChargeScale> SizeChargeScale(double senseResistor, double preScaler) {
  const double lsb = ((kLsbNumerator / senseResistor) * preScaler) / kTopPreScaler;
  if (!Finite(lsb, senseResistor, preScaler)) return Failure::ChargeLsb;
  const double acr = kAcrCounts * lsb;
  if (!Finite(acr)) return Failure::FullScaleAcr;
  const double lsbMicro = lsb * kUnitFactor;
  if (!Finite(lsbMicro)) return Failure::ChargeLsb;
  return ChargeScale{RoundByPattern(lsbMicro, pattern::kChargeLsb), RoundByPattern(acr, pattern::kTwoDecimals)};
}

Outcome<IdealSizing> SizeFromCurrentAndCapacity(std::string_view currentText, std::string_view capacityText) {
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

}  // namespace kvg
