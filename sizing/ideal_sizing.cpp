/*
 * Runs the sizing as four stages, which build on earlier results and return a failure as soon as a
 * step leaves the finite range. SizeIdealProgress chains them and records the figures with the
 * stage reached, so a stopped run still shows how far it came; SizeFromCurrentAndCapacity reduces
 * that to a record or a failure. The ideal M is computed from the unrounded resistor, but the
 * charge scale from the rounded one.
 */
#include "sizing/ideal_sizing.h"

#include <utility>

#include "sizing/chip.h"
#include "sizing/finite.h"
#include "sizing/number_text.h"
#include "sizing/patterns.h"

namespace kvg {

using namespace chip;

Outcome<CurrentResistor> SizeResistorFromCurrent(Input input) {
  const double current = input.value;
  const double resistor = (kFullScaleSenseMv / current) * kUnitFactor;
  // An infinite current would give a finite resistor of 0, so the operand is checked along with
  // the result.
  if (!Finite(resistor, current)) return Failure::ResistorFromCurrent;
  return CurrentResistor{current, resistor, RoundByPattern(resistor, pattern::kResistor)};
}

Outcome<IdealPreScalerStage> SizeIdealPreScaler(const CurrentResistor& resistor, Input input) {
  const double capacity = input.value;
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
  // The first rung at or above the ideal wins, so the ladder must rise. The top rung is left out
  // because it still needs the choice between two marker slots.
  for (std::size_t step = 0; step < kTopStep; ++step) {
    if (shown <= kPreScalerLadder[step].value) {
      return PreScalerChoice{std::string(kPreScalerLadder[step].text), static_cast<int>(step),
                             resistor.ResistorFromCurrent, false, resistor.UnroundedResistor};
    }
  }

  const std::string top(kPreScalerLadder[kTopStep].text);
  const double hours = resistor.Current * kHourBoundary;
  if (!Finite(hours, resistor.Current)) return Failure::HourBoundary;
  // At 100 mA the boundary is 550 mAh: a capacity of exactly 550 keeps the current-based resistor,
  // while 1000 goes on to the capacity-limited one.
  if (hours >= ideal.Capacity) {
    return PreScalerChoice{top, kSlotWithinBoundary, resistor.ResistorFromCurrent, false, resistor.UnroundedResistor};
  }

  // For 1000 mAh this is 65536 x 0.085 / 1000 x 50 = 278.528 mOhm, the resistor at which the full
  // register equals the capacity.
  const double limited = ((kAcrCounts * kReferenceLsbMah) / ideal.Capacity) * kReferenceResistorMohm;
  if (!Finite(limited, ideal.Capacity)) return Failure::RecomputedResistor;
  return PreScalerChoice{top, kSlotBeyondBoundary, RoundByPattern(limited, pattern::kResistor), true, limited};
}

Outcome<ChargeScale> SizeChargeScale(double senseResistor, double preScaler) {
  const double lsb = ((kLsbNumerator / senseResistor) * preScaler) / kTopPreScaler;
  if (!Finite(lsb, senseResistor, preScaler)) return Failure::ChargeLsb;
  // Taken before the LSB is rounded: 500 mOhm with M = 1 gives 4.352 mAh, where the rounded 0.066
  // uAh would give 4.33.
  const double acr = kAcrCounts * lsb;
  if (!Finite(acr)) return Failure::FullScaleAcr;
  const double lsbMicro = lsb * kUnitFactor;
  if (!Finite(lsbMicro)) return Failure::ChargeLsb;
  return ChargeScale{RoundByPattern(lsbMicro, pattern::kChargeLsb), RoundByPattern(acr, pattern::kTwoDecimals)};
}

IdealProgress SizeIdealProgress(Input current, Input capacity) {
  IdealProgress progress;
  IdealSizing& figures = progress.Figures;
  // This moves progress out, so figures must not be touched after a stop.
  const auto stop = [&progress](Failure failure) {
    progress.StoppedBy = failure;
    return std::move(progress);
  };

  const auto resistor = SizeResistorFromCurrent(current);
  if (!resistor) return stop(resistor.failure());
  figures.ResistorFromCurrent = resistor->ResistorFromCurrent;
  // Set after the figure is stored, so that Reached vouches for it; the later stages keep the same
  // order.
  progress.Reached = IdealStage::ResistorFromCurrent;

  const auto ideal = SizeIdealPreScaler(*resistor, capacity);
  if (!ideal) return stop(ideal.failure());
  figures.IdealPreScaler = ideal->IdealPreScaler;
  progress.Reached = IdealStage::IdealPreScaler;

  const auto choice = ChoosePreScaler(*resistor, *ideal);
  if (!choice) return stop(choice.failure());
  figures.PreScaler = ReadNumber(choice->PreScalerText);
  figures.PreScalerText = choice->PreScalerText;
  figures.MarkerSlot = choice->MarkerSlot;
  figures.SenseResistor = choice->SenseResistor;
  figures.ResistorRecomputed = choice->ResistorRecomputed;
  figures.ExactSenseResistor = choice->ExactSenseResistor;
  progress.Reached = IdealStage::PreScaler;

  const auto scale = SizeChargeScale(figures.SenseResistor, figures.PreScaler);
  if (!scale) return stop(scale.failure());
  figures.ChargeLsb = scale->ChargeLsb;
  figures.FullScaleAcr = scale->FullScaleAcr;
  progress.Reached = IdealStage::ChargeScale;
  return progress;
}

Outcome<IdealSizing> SizeFromCurrentAndCapacity(Input current, Input capacity) {
  IdealProgress progress = SizeIdealProgress(current, capacity);
  if (progress.StoppedBy) return *progress.StoppedBy;
  // A plain return would copy the member, so the move is spelled out.
  return std::move(progress.Figures);
}

}  // namespace kvg
