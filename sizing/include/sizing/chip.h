// The gas gauge's fixed facts that every sizing formula rests on.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace kvg::chip {

// Sense voltage at full scale, mV: the current at which the gauge saturates.
inline constexpr double kFullScaleSenseMv = 50;
// mOhm per Ohm and uAh per mAh: the formulas work in Ohm and mAh.
inline constexpr double kUnitFactor = 1000;
// Counts of the 16-bit accumulated charge register (2^16, exact in a double).
inline constexpr double kAcrCounts = 65536;
// Charge per count, mAh, at the reference resistor and the top prescaler.
inline constexpr double kReferenceLsbMah = 0.085;
// Sense resistor, mOhm, at which the reference charge LSB holds.
inline constexpr double kReferenceResistorMohm = 50;
// 0.085 mAh x 50 mOhm taken as one constant, as the chip's formula writes it.
inline constexpr double kLsbNumerator = 4.25;
// The largest prescaler; the charge LSB scales with M / 128.
inline constexpr double kTopPreScaler = 128;
// Hours of capacity over maximum current beyond which the capacity, not the
// current, limits the sense resistor.
inline constexpr double kHourBoundary = 5.5;

// One prescaler the gauge offers: its text in the prescaler list and its M.
struct PreScalerStep {
  std::string_view text;
  double value;
};

// The prescaler ladder, smallest first: the ideal M picks the first step not
// below it, and the top step above all of them.
inline constexpr std::array<PreScalerStep, 8> kPreScalerLadder = {{
    {"1", 1}, {"2", 2}, {"4", 4}, {"8", 8}, {"16", 16}, {"32", 32}, {"64", 64}, {"128", 128},
}};
inline constexpr std::size_t kTopStep = kPreScalerLadder.size() - 1;
static_assert(kPreScalerLadder[kTopStep].value == kTopPreScaler, "the charge LSB formula scales by the top step");

// One chart marker per step below the top; the top step has two, left and
// right of the hour boundary, where the capacity limits the resistor.
inline constexpr int kMarkerSlots = static_cast<int>(kPreScalerLadder.size()) + 1;
inline constexpr int kSlotWithinBoundary = kMarkerSlots - 2;
inline constexpr int kSlotBeyondBoundary = kMarkerSlots - 1;

// The step a marker slot points at (0 <= slot < kMarkerSlots).
constexpr const PreScalerStep& StepOfSlot(int slot) {
  return kPreScalerLadder[slot < kSlotBeyondBoundary ? static_cast<std::size_t>(slot) : kTopStep];
}

}  // namespace kvg::chip
