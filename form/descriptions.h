// What a screen reader hears of the drawn parts, which show no text of
// their own: where each marker slot's arrow points on the chart.
//   ArrowName(4) is "Arrow at M=16".
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "sizing/chip.h"

namespace kvg::form {

inline constexpr std::array<std::string_view, chip::kMarkerSlots> kMarkerTargets = {
    "the unlabelled first segment, M=1",
    "M=2",
    "M=4",
    "M=8",
    "M=16",
    "M=32",
    "M=64",
    "M=128, left of the 5.5 h boundary",
    "M=128, right of the 5.5 h boundary",
};
inline constexpr std::string_view kArrowPrefix = "Arrow at ";
inline constexpr std::string_view kNoArrow = "No arrow shown";

inline std::string ArrowName(int markerSlot) {
  return std::string(kArrowPrefix) + std::string(kMarkerTargets.at(static_cast<std::size_t>(markerSlot)));
}

}  // namespace kvg::form
