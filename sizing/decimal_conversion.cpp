/*
 * Converts decimal text to a double, and a double to the fewest digits that read back as the same
 * value.
 */
#include "sizing/decimal_conversion.h"

#include <fast_float/fast_float.h>
#include <fmt/format.h>

#include <charconv>

namespace kvg {

// The result code is ignored: text without a leading number leaves 0, and overflow gives infinity.
double ParseDecimal(std::string_view decimal) {
  double value = 0;
  fast_float::from_chars(decimal.data(), decimal.data() + decimal.size(), value);
  return value;
}

ShortestDigits ShortestDigitsOf(double value) {
  // {fmt}'s own shortest round-trip digits, before it lays them out as text.
  const auto decimal = fmt::detail::dragonbox::to_decimal(value < 0 ? -value : value);
  ShortestDigits shortest;
  auto significand = decimal.significand;
  int exponent = decimal.exponent;
  // Without the test for 0 this loop would not end.
  while (significand != 0 && significand % 10 == 0) {
    significand /= 10;
    ++exponent;
  }
  const auto end = std::to_chars(shortest.digits.begin(), shortest.digits.end(), significand).ptr;
  shortest.count = static_cast<std::size_t>(end - shortest.digits.begin());
  // The exponent belongs to the first digit: 1500 becomes the digits 15 with exponent 2, so 2 + 2
  // - 1 = 3, as in 1.5e3.
  shortest.exponent = exponent + static_cast<int>(shortest.count) - 1;
  return shortest;
}

}  // namespace kvg
