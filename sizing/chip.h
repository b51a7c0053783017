// The gas gauge's fixed facts that every sizing formula rests on.
#pragma once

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

}  // namespace kvg::chip
