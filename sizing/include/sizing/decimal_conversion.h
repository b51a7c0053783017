// The two exact conversions between doubles and decimal digits that the
// number text rules rest on, the same on every toolchain (some standard
// libraries lack the floating-point <charconv>).
//   ParseDecimal("-2.5e-1") -> -0.25, ParseDecimal("1e999") -> +infinity,
//   ParseDecimal("-1e-999") -> -0.
//   ShortestDigitsOf(229.78) -> digits "22978", exponent 2.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace kvg {

// The correctly rounded double of a decimal text: an optional "-", digits
// with at most one ".", and an optional exponent ("e" or "E", an optional
// sign, at least one digit). Beyond the double range it gives +-infinity,
// below it +-0.
double ParseDecimal(std::string_view decimal);

// The fewest significant digits that read back as a finite, nonzero value's
// magnitude (the closest such digits when several are that short); the
// first digit stands at 10^exponent. 1e-7 -> "1", -7; 5e24 -> "5", 24.
struct ShortestDigits {
  std::array<char, 17> digits{};
  std::size_t count = 0;
  int exponent = 0;

  std::string_view text() const { return {digits.data(), count}; }
};
ShortestDigits ShortestDigitsOf(double value);

}  // namespace kvg
