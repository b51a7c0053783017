// What a screen reader hears of the drawn parts, which show no text of
// their own: where each marker slot's arrow points on the chart.
//   ArrowName(4) is "Arrow at M=16"; ArrowName(8) is
//   "Arrow at M=128, right of the 5.5 h boundary".
#pragma once

#include <string>
#include <string_view>

#include "sizing/chip.h"

namespace kvg::form {

// The hour boundary as the chart labels it.
inline constexpr std::string_view kBoundary = "5.5 h boundary";
static_assert(chip::kHourBoundary == 5.5, "kBoundary names the chip's hour boundary");

inline constexpr std::string_view kArrowPrefix = "Arrow at ";
inline constexpr std::string_view kNoArrow = "No arrow shown";

// The chart segment a slot's arrow points at (0 <= slot < kMarkerSlots).
inline std::string MarkerTarget(int slot) {
  const std::string target = "M=" + std::string(chip::StepOfSlot(slot).text);
  if (slot == 0) return "the unlabelled first segment, " + target;
  if (slot == chip::kSlotWithinBoundary) return target + ", left of the " + std::string(kBoundary);
  if (slot == chip::kSlotBeyondBoundary) return target + ", right of the " + std::string(kBoundary);
  return target;
}

inline std::string ArrowName(int slot) { return std::string(kArrowPrefix) + MarkerTarget(slot); }

}  // namespace kvg::form
