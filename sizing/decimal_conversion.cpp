#include "sizing/decimal_conversion.h"

#include <fast_float/fast_float.h>
#include <fmt/compile.h>
#include <fmt/format.h>

namespace kvg {

double ParseDecimal(std::string_view decimal) {
  double value = 0;
  fast_float::from_chars(decimal.data(), decimal.data() + decimal.size(), value);
  return value;
}

ShortestDigits ShortestDigitsOf(double value) {
  // fmt's plain "{}" is the shortest round-trip text, in whichever layout it
  // picks ("0.0001", "1e-05", "1.5e+16"); only its digits and scale are used.
  std::array<char, 40> buffer{};
  const auto written = fmt::format_to_n(buffer.data(), buffer.size(), FMT_COMPILE("{}"), value < 0 ? -value : value);
  const std::string_view text(buffer.data(), written.size);

  ShortestDigits shortest;
  int wholeDigits = -1;  // digits before the point; -1 while no point is seen
  int seen = 0;          // every digit read, leading zeros included
  std::size_t i = 0;
  for (; i < text.size() && text[i] != 'e'; ++i) {
    const char c = text[i];
    if (c == '.') {
      wholeDigits = seen;
      continue;
    }
    ++seen;
    if (shortest.count == 0 && c == '0') {
      --shortest.exponent;  // a leading zero moves the first digit one place down
      continue;
    }
    // Past 17 significant digits only the zeros of a whole number can follow.
    if (shortest.count < shortest.digits.size()) shortest.digits[shortest.count++] = c;
  }
  if (wholeDigits < 0) wholeDigits = seen;
  while (shortest.count > 1 && shortest.digits[shortest.count - 1] == '0') --shortest.count;

  int exponent10 = 0;
  if (i < text.size()) {
    std::size_t j = i + 1;
    const bool negative = text[j] == '-';
    if (text[j] == '+' || text[j] == '-') ++j;
    for (; j < text.size(); ++j) exponent10 = exponent10 * 10 + (text[j] - '0');
    if (negative) exponent10 = -exponent10;
  }
  shortest.exponent += wholeDigits - 1 + exponent10;
  return shortest;
}

}  // namespace kvg
