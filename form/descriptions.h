// What every edition says of the drawn parts, which show no text of their
// own, and how it joins what a screen reader hears after a command:
//   ArrowName(4) is "Arrow at M=16"; ArrowName(8) is
//   "Arrow at M=128, right of the 5.5 h boundary";
//   ShareSentence(57.44) is "Battery fills 57.4 % of the register";
//   JoinSpoken({"Charge LSB (uAh): 15.259", "Battery fills the whole register"})
//   is "Charge LSB (uAh): 15.259, Battery fills the whole register".
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "sizing/chip.h"

namespace kvg::form {

// The hour boundary as the chart labels it.
inline constexpr std::string_view kBoundary = "5.5 h boundary";
static_assert(chip::kHourBoundary == 5.5, "kBoundary names the chip's hour boundary");

inline constexpr std::string_view kArrowPrefix = "Arrow at ";
inline constexpr std::string_view kNoArrow = "No arrow shown";
// Before the first sizing the laid-out arrow and bar stand for no result.
inline constexpr std::string_view kNoPrescalerYet = "No prescaler chosen yet";
inline constexpr std::string_view kNoBatteryYet = "No battery sized yet";

// The chart segment a slot's arrow points at (0 <= slot < kMarkerSlots).
std::string MarkerTarget(int slot);
std::string ArrowName(int slot);
// The chart's description: which arrows are shown, or that none is.
std::string MarkersDescription(std::span<const int> shownSlots);

// The share of the register, 0 to 100 percent, as a bar's value ("57.4 %")
// and as the sentence that describes the bar.
std::string ShareValue(double percent);
std::string ShareSentence(double percent);

// Spoken parts are joined by ", ". The announcement cuts each to what a
// listener can take in: a caption that quotes a pasted megabyte reads its
// first characters and how long it is, "Battery Capacity (mAh): 1000xx...
// (1048604 characters)" with an ellipsis.
void AppendSpokenPart(std::string& announcement, std::string_view part);
std::string JoinSpoken(std::span<const std::string> parts);

}  // namespace kvg::form
