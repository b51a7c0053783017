/*
 * Turns a failed sizing into a sentence that names the input to change. The ideal explanation
 * works from the stage reached and the figures stored before the stop, because the same failure
 * can come from the current or from the capacity; the adjusted one needs just the failure and the
 * resistor. Where a division failed, the wording follows the value that was read, while the
 * sentence shows the typed text, which passes through Quoted to bound its length.
 */
#include "sizing/failure_text.h"

#include <cmath>

#include "sizing/number_text.h"
#include "sizing/shown_text.h"

namespace kvg {
namespace {

// A pasted megabyte must not turn the warning into a wall of digits.
std::string Quoted(std::string_view text) {
  constexpr std::size_t kLongest = 24;
  if (text.size() <= kLongest) return std::string(text);
  // The byte at cut is the first one dropped; if it continues a character, the cut moves back to
  // that character's start. With 23 one-byte letters and then a two-byte one, it goes from 24 to
  // 23.
  std::size_t cut = kLongest;
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;  // keep UTF-8 whole
  return std::string(text.substr(0, cut)) + "...";
}

// Why a quantity gave no finite result when 50 (or 4.25) was divided by it.
std::string DivisorTrouble(Quantity quantity, Input input, std::string_view gives, std::string_view enter) {
  const std::string_view what = quantity.what;
  const double value = input.value;
  const std::string shown = Quoted(input.text) + " " + std::string(quantity.unit);
  if (value == 0) {
    return "A " + std::string(what) + " of " + shown + " reads as 0 and gives no " + std::string(gives) +
           ". Enter a " + std::string(enter) + " other than 0.";
  }
  if (std::isinf(value)) {
    return "A " + std::string(what) + " of " + shown + " is too large to compute with. Enter a smaller " +
           std::string(enter) + ".";
  }
  // What is left is a divisor so small that the quotient overflowed, such as 1e-320, so callers
  // must pass a quantity whose division really failed.
  return "A " + std::string(what) + " of " + shown + " is too close to 0 to give a " + std::string(gives) +
         ". Enter a larger " + std::string(enter) + ".";
}

std::string CapacityTooLarge(std::string_view capacityText, std::string_view gives) {
  return "A battery capacity of " + Quoted(capacityText) + " mAh is too large to give " + std::string(gives) +
         ". Enter a smaller capacity.";
}

}  // namespace

std::string QuotedInput(std::string_view text) { return Quoted(text); }

std::string ExplainHiddenCharacters(Quantity quantity, Input input) {
  if (!HoldsHiddenCharacter(input.text)) return {};
  std::string unit;
  if (!quantity.unit.empty()) unit.append(" ").append(quantity.unit);
  std::string text = "A ";
  // Cut before escaping, so that the limit counts typed bytes and no escape code is split.
  text.append(quantity.what).append(" of ").append(Escaped(Quoted(input.text))).append(unit);
  text.append(" holds a character that does not show, written here as its code, and reads as ");
  if (std::isfinite(input.value)) {
    text.append(NumberText(input.value)).append(unit);
  } else {
    text.append("a number too large to compute with");
  }
  return text.append(". Type it again if you meant another.");
}

std::string ExplainShareFailure(Input capacity) {
  // Infinity is sorted out first because the other sentence blames an ACR of 0.
  if (std::isinf(capacity.value)) return CapacityTooLarge(capacity.text, "a capacity bar");
  return "The full-scale ACR rounds to 0 mAh and a battery capacity of " + Quoted(capacity.text) +
         " mAh is not above 0, so the capacity bar cannot be drawn.";
}

std::string ExplainIdealFailure(const IdealProgress& progress, Input current, Input capacity) {
  const std::string_view currentText = current.text;
  const std::string_view capacityText = capacity.text;
  if (!progress.StoppedBy) return {};
  switch (*progress.StoppedBy) {
    case Failure::ResistorFromCurrent:
      return DivisorTrouble(kMaximumCurrent, current, "finite sense resistor", "current");
    case Failure::IdealPreScaler:
    case Failure::RecomputedResistor:
      return CapacityTooLarge(capacityText, "a prescaler with a maximum current of " + Quoted(currentText) + " mA");
    // For example, 4e307 mA x 5.5 h is 2.2e308, past the largest double.
    case Failure::HourBoundary:
      return "A maximum current of " + Quoted(currentText) +
             " mA is too large to weigh against the battery capacity. Enter a smaller current.";
    case Failure::ChargeLsb:
    case Failure::FullScaleAcr:
    case Failure::MaxCurrent:
    case Failure::MaxCurrentRounded:
      // The resistor goes into the charge LSB rounded, so a tiny one divides 4.25 by 0. The flag
      // tells which input made it: 1 mA with 6e7 mAh recomputes 5570.56 / 6e7 x 50 = 0.0046 mOhm
      // from the capacity, while 100000000 mA gives 0.0005 mOhm from the current.
      if (progress.Reached >= IdealStage::PreScaler && progress.Figures.ResistorRecomputed) {
        return "The sense resistor that a battery capacity of " + Quoted(capacityText) +
               " mAh allows rounds to 0 mOhm, so no charge LSB can be computed. Enter a smaller capacity.";
      }
      return "The sense resistor for a maximum current of " + Quoted(currentText) +
             " mA rounds to 0 mOhm, so no charge LSB can be computed. Enter a smaller current.";
    case Failure::BarWidth:
      return ExplainShareFailure(capacity);
  }
  return {};
}

std::string ExplainAdjustedFailure(Failure failure, Input resistor) {
  switch (failure) {
    // The maximum current was still finite here, yet the charge side overflowed: at 1e-303 mOhm
    // and M = 128 the current is 5e307 mA, but the ACR would be 2.8e308 mAh.
    case Failure::ChargeLsb:
    case Failure::FullScaleAcr:
      return "A sense resistor of " + Quoted(resistor.text) +
             " mOhm is too close to 0 to give a charge LSB. Enter a larger resistor.";
    case Failure::MaxCurrentRounded:
      return "A sense resistor of " + Quoted(resistor.text) +
             " mOhm is too large: its maximum current rounds to 0 mA. Enter a smaller resistor.";
    default:
      return DivisorTrouble(kSenseResistor, resistor, "maximum current", "resistor");
  }
}

}  // namespace kvg
