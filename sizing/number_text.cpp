#include "sizing/number_text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace kvg {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// from_chars reports an out-of-range result without a value; which side it
// fell off is told by the decimal exponent of the first significant digit.
double OutOfRange(std::string_view digits, bool negative) {
  long long exponent = 0;
  bool seenPoint = false;
  bool seenSignificant = false;
  std::size_t i = 0;
  for (; i < digits.size() && digits[i] != 'e' && digits[i] != 'E'; ++i) {
    const char c = digits[i];
    if (c == '.') {
      seenPoint = true;
    } else if (c != '0' || seenSignificant) {
      if (!seenSignificant && seenPoint) --exponent;  // the digit's own place
      seenSignificant = true;
      if (!seenPoint) ++exponent;
    } else if (seenPoint) {
      --exponent;
    }
  }
  if (i < digits.size()) {
    // Saturate: an exponent with more digits than fit is out of range anyway.
    long long e = 0;
    bool eNegative = false;
    std::size_t j = i + 1;
    if (digits[j] == '+' || digits[j] == '-') eNegative = digits[j++] == '-';
    for (; j < digits.size(); ++j) {
      if (e < 1'000'000) e = e * 10 + (digits[j] - '0');
    }
    exponent += eNegative ? -e : e;
  }
  const double magnitude = exponent > 0 ? std::numeric_limits<double>::infinity() : 0.0;
  return negative ? -magnitude : magnitude;
}

}  // namespace

ScannedNumber ScanNumber(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  const std::size_t signAt = i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  const std::size_t numberAt = i;

  std::size_t digitCount = 0;
  bool seenPoint = false;
  for (; i < text.size(); ++i) {
    if (IsDigit(text[i])) {
      ++digitCount;
    } else if (text[i] == '.' && !seenPoint) {
      seenPoint = true;
    } else {
      break;
    }
  }
  if (digitCount == 0) return {};

  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
    if (j < text.size() && IsDigit(text[j])) {
      while (j < text.size() && IsDigit(text[j])) ++j;
      i = j;
    }
  }

  // from_chars takes no "+", so a plus sign stays outside the converted range.
  const std::size_t from = negative ? signAt : numberAt;
  const std::string_view number = text.substr(from, i - from);
  double value = 0;
  const auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
  (void)ptr;
  if (ec == std::errc::result_out_of_range) value = OutOfRange(text.substr(numberAt, i - numberAt), negative);
  return {value, i};
}

double ReadNumber(std::string_view text) { return ScanNumber(text).value; }

double RoundByPattern(double value, std::string_view pattern) {
  int decimals = 0;
  if (const auto point = pattern.find('.'); point != std::string_view::npos) {
    for (const char c : pattern.substr(point + 1)) {
      if (c == '0' || c == '#') ++decimals;
    }
  }
  if (value == 0 || !std::isfinite(value)) return value == 0 ? 0.0 : value;

  // Fast path: scaled to whole units of the last decimal, a value whose
  // fraction lies clear of one half rounds the same as its shortest digits
  // would, and an exact whole number over an exact power of ten is the
  // double that reading "n e-decimals" gives.
  static constexpr std::array<double, 9> kPowers = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8};
  if (decimals < static_cast<int>(kPowers.size())) {
    const double power = kPowers[static_cast<std::size_t>(decimals)];
    const double scaled = std::fabs(value) * power;
    if (scaled < 0x1p52) {
      const double whole = std::floor(scaled);
      const double fraction = scaled - whole;  // exact below 2^52
      if (std::fabs(fraction - 0.5) > scaled * 0x1p-48 + 0x1p-1000) {
        const double rounded = (fraction > 0.5 ? whole + 1 : whole) / power;
        return rounded == 0 ? 0.0 : std::copysign(rounded, value);
      }
    }
  }

  // Shortest digits that read back as the value: d.ddde±x.
  std::array<char, 64> buffer{};
  const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(value),
                                     std::chars_format::scientific);
  const std::string_view shortest(buffer.data(), static_cast<std::size_t>(written.ptr - buffer.data()));
  const std::size_t ePos = shortest.find('e');
  std::array<char, 32> digits{};
  std::size_t digitCount = 0;
  for (const char c : shortest.substr(0, ePos)) {
    if (c != '.') digits[digitCount++] = c;
  }
  int exponent = 0;
  {
    std::string_view e = shortest.substr(ePos + 1);
    if (e.front() == '+') e.remove_prefix(1);
    std::from_chars(e.data(), e.data() + e.size(), exponent);
  }

  // The first digit stands at 10^exponent; keep those down to 10^-decimals.
  const long keep = static_cast<long>(exponent) + decimals + 1;
  if (keep >= static_cast<long>(digitCount)) return value;
  if (keep < 0) return 0.0;

  const bool roundUp = digits[static_cast<std::size_t>(keep)] >= '5';
  std::array<char, 40> text{};
  std::size_t n = 0;
  if (value < 0) text[n++] = '-';
  const std::size_t mantissaAt = n;
  for (long k = 0; k < keep; ++k) text[n++] = digits[static_cast<std::size_t>(k)];
  if (keep == 0) text[n++] = '0';
  if (roundUp) {
    std::size_t k = n;
    while (k > mantissaAt && text[k - 1] == '9') text[--k] = '0';
    if (k > mantissaAt) {
      ++text[k - 1];
    } else {
      // All nines carried over: one more leading digit.
      for (std::size_t m = n; m > mantissaAt; --m) text[m] = text[m - 1];
      text[mantissaAt] = '1';
      ++n;
    }
  }
  text[n++] = 'e';
  const auto e = std::to_chars(text.data() + n, text.data() + text.size(), -decimals);
  double rounded = 0;
  std::from_chars(text.data(), e.ptr, rounded);
  return rounded == 0 ? 0.0 : rounded;
}

std::string NumberText(double value) {
  if (value == 0) return "0";
  std::array<char, 400> buffer{};
  const double magnitude = std::fabs(value);
  const bool plain = magnitude >= 1e-6 && magnitude < 1e15;
  const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                     plain ? std::chars_format::fixed : std::chars_format::scientific);
  std::string text(buffer.data(), written.ptr);
  if (!plain) {
    if (const auto e = text.find('e'); e != std::string::npos) text[e] = 'E';
  }
  return text;
}

bool IsEmptyOrZeroText(std::string_view text) { return text == "" || text == "0"; }

}  // namespace kvg
