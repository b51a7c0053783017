#include "sizing/number_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>

#include "sizing/decimal_conversion.h"

namespace kvg {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Digit places after the pattern's ".": "###0.00" -> 2, "0" -> 0.
int DecimalsOf(std::string_view pattern) {
  int decimals = 0;
  if (const auto point = pattern.find('.'); point != std::string_view::npos) {
    for (const char c : pattern.substr(point + 1)) {
      if (c == '0' || c == '#') ++decimals;
    }
  }
  return decimals;
}

// Scaled to whole units of the last decimal, a value whose fraction lies
// clear of one half rounds the same as its shortest digits would, and an
// exact whole number over an exact power of ten is the double that reading
// "n e-decimals" gives. Near a tie, or too large to scale, it gives nothing.
std::optional<double> RoundClearOfTie(double value, int decimals) {
  static constexpr std::array<double, 9> kPowers = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8};
  if (decimals >= static_cast<int>(kPowers.size())) return std::nullopt;
  const double power = kPowers[static_cast<std::size_t>(decimals)];
  const double scaled = std::fabs(value) * power;
  if (scaled >= 0x1p52) return std::nullopt;
  const double whole = std::floor(scaled);
  const double fraction = scaled - whole;  // exact below 2^52
  if (std::fabs(fraction - 0.5) <= scaled * 0x1p-48 + 0x1p-1000) return std::nullopt;
  const double rounded = (fraction > 0.5 ? whole + 1 : whole) / power;
  return rounded == 0 ? 0.0 : std::copysign(rounded, value);
}

// Adds one unit in the last place of the digits text[from, n), carrying
// through nines; all nines carried over give one more leading digit.
std::size_t CarryUp(std::array<char, 40>& text, std::size_t from, std::size_t n) {
  std::size_t k = n;
  while (k > from && text[k - 1] == '9') text[--k] = '0';
  if (k > from) {
    ++text[k - 1];
    return n;
  }
  for (std::size_t m = n; m > from; --m) text[m] = text[m - 1];
  text[from] = '1';
  return n + 1;
}

// Rounds the value's shortest digits, as a person reads them, to the
// decimals, ties away from zero, and reads the kept digits back.
double RoundShortestDigits(double value, int decimals) {
  const ShortestDigits shortest = ShortestDigitsOf(value);
  // The first digit stands at 10^exponent; keep those down to 10^-decimals.
  const long keep = static_cast<long>(shortest.exponent) + decimals + 1;
  if (keep >= static_cast<long>(shortest.count)) return value;
  if (keep < 0) return 0.0;

  std::array<char, 40> text{};
  std::size_t n = 0;
  if (value < 0) text[n++] = '-';
  const std::size_t mantissaAt = n;
  for (long k = 0; k < keep; ++k) text[n++] = shortest.digits[static_cast<std::size_t>(k)];
  if (keep == 0) text[n++] = '0';
  if (shortest.digits[static_cast<std::size_t>(keep)] >= '5') n = CarryUp(text, mantissaAt, n);
  text[n++] = 'e';
  text[n++] = '-';
  n = static_cast<std::size_t>(std::to_chars(text.data() + n, text.data() + text.size(), decimals).ptr - text.data());
  const double rounded = ParseDecimal(std::string_view(text.data(), n));
  return rounded == 0 ? 0.0 : rounded;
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

  // The sign goes with the number only when it is a minus: the converter takes no "+".
  const std::size_t from = negative ? signAt : numberAt;
  return {ParseDecimal(text.substr(from, i - from)), i};
}

double ReadNumber(std::string_view text) { return ScanNumber(text).value; }

double RoundByPattern(double value, std::string_view pattern) {
  if (value == 0 || !std::isfinite(value)) return value == 0 ? 0.0 : value;
  const int decimals = DecimalsOf(pattern);
  if (const auto rounded = RoundClearOfTie(value, decimals)) return *rounded;
  return RoundShortestDigits(value, decimals);
}

std::string NumberText(double value) {
  if (value == 0) return "0";
  const ShortestDigits shortest = ShortestDigitsOf(value);
  const std::string_view digits = shortest.text();
  const int exponent = shortest.exponent;
  // At most a sign, 17 digits, a point and six zeros, or an exponent of three digits.
  std::array<char, 32> text{};
  char* out = text.data();
  const auto put = [&out](std::string_view part) { out = std::copy(part.begin(), part.end(), out); };
  if (value < 0) *out++ = '-';
  if (exponent < -6 || exponent >= 15) {
    // d.dddE+xx, with at least two exponent digits.
    *out++ = digits.front();
    if (digits.size() > 1) {
      *out++ = '.';
      put(digits.substr(1));
    }
    put(exponent < 0 ? "E-" : "E+");
    const int magnitude = exponent < 0 ? -exponent : exponent;
    if (magnitude < 10) *out++ = '0';
    out = std::to_chars(out, text.data() + text.size(), magnitude).ptr;
  } else if (exponent < 0) {
    put("0.");
    out = std::fill_n(out, -exponent - 1, '0');
    put(digits);
  } else {
    const auto whole = static_cast<std::size_t>(exponent) + 1;
    if (digits.size() <= whole) {
      put(digits);
      out = std::fill_n(out, whole - digits.size(), '0');
    } else {
      put(digits.substr(0, whole));
      *out++ = '.';
      put(digits.substr(whole));
    }
  }
  return std::string(text.data(), out);
}

bool IsEmptyOrZeroText(std::string_view text) { return text == "" || text == "0"; }

}  // namespace kvg
