#include "form/descriptions.h"

#include <cmath>
#include <cstdint>
#include <string>

namespace kvg::form {
namespace {

constexpr std::string_view kBetweenParts = ", ";

// 0 < value < 100 to one decimal, from its exact binary value with ties
// upwards, as a toolkit's or a browser's fixed notation writes it; no locale
// has a say in the point.
std::string OneDecimal(double value) {
  int exponent = 0;
  const double fraction = std::frexp(value, &exponent);  // value = fraction x 2^exponent, fraction in [0.5, 1)
  const auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
  const int shift = 53 - exponent;  // value = mantissa / 2^shift exactly; 46 to 58 here
  // Below 2^57, as every product here stays.
  const std::uint64_t tenfold = mantissa * 10;
  std::uint64_t tenths = tenfold >> shift;
  const std::uint64_t rest = tenfold - (tenths << shift);
  if (2 * rest >= std::uint64_t{1} << shift) ++tenths;
  return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

}  // namespace

std::string MarkerTarget(int slot) {
  const std::string target = "M=" + std::string(chip::StepOfSlot(slot).text);
  if (slot == 0) return "the unlabelled first segment, " + target;
  if (slot == chip::kSlotWithinBoundary) return target + ", left of the " + std::string(kBoundary);
  if (slot == chip::kSlotBeyondBoundary) return target + ", right of the " + std::string(kBoundary);
  return target;
}

std::string ArrowName(int slot) { return std::string(kArrowPrefix) + MarkerTarget(slot); }

std::string MarkersDescription(std::span<const int> shownSlots) {
  if (shownSlots.empty()) return std::string(kNoArrow);
  if (shownSlots.size() == 1) return ArrowName(shownSlots.front());
  // Targets hold commas themselves, so several are kept apart by semicolons.
  std::string arrows = "Arrows";
  for (std::size_t i = 0; i < shownSlots.size(); ++i) arrows += (i ? "; at " : " at ") + MarkerTarget(shownSlots[i]);
  return arrows;
}

std::string ShareValue(double percent) {
  if (!(percent > 0)) return "0 %";
  if (percent >= 100) return "100 %";
  // A partly filled register never reads as empty or full.
  if (percent < 0.05) return "less than 0.1 %";
  if (percent >= 99.95) return "more than 99.9 %";
  return OneDecimal(percent) + " %";
}

std::string ShareSentence(double percent) {
  if (!(percent > 0)) return "Battery fills none of the register";
  if (percent >= 100) return "Battery fills the whole register";
  return "Battery fills " + ShareValue(percent) + " of the register";
}

void AppendSpokenPart(std::string& announcement, std::string_view part) {
  constexpr std::size_t kLongest = 96;
  if (!announcement.empty()) announcement += kBetweenParts;
  if (part.size() <= kLongest) {
    announcement += part;
    return;
  }
  std::size_t cut = kLongest;
  while (cut > 0 && (static_cast<unsigned char>(part[cut]) & 0xC0) == 0x80) --cut;  // keep UTF-8 whole
  std::size_t characters = 0;
  for (const char c : part) characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
  announcement.append(part.substr(0, cut))
      .append("\u2026 (")
      .append(std::to_string(characters))
      .append(" characters)");
}

std::string JoinSpoken(std::span<const std::string> parts) {
  std::string joined;
  for (const std::string& part : parts) joined.append(joined.empty() ? "" : kBetweenParts).append(part);
  return joined;
}

}  // namespace kvg::form
