#include "sizing/preferred_values.h"

#include <cmath>
#include <string>

#include "sizing/number_text.h"

namespace kvg {
namespace {

constexpr std::array<int, 24> kE24 = {100, 110, 120, 130, 150, 160, 180, 200, 220, 240, 270, 300,
                                      330, 360, 390, 430, 470, 510, 560, 620, 680, 750, 820, 910};

// 10^(i/n) to three significant digits; no value lies within 0.009 of a
// rounding tie, so any correctly rounding pow gives the same table.
template <std::size_t N>
std::array<int, N> ByFormula() {
  std::array<int, N> digits{};
  for (std::size_t i = 0; i < N; ++i) {
    digits[i] = static_cast<int>(std::lround(100 * std::pow(10.0, static_cast<double>(i) / N)));
  }
  if constexpr (N == 192) {
    for (int& d : digits) {
      if (d == 919) d = 920;  // the published table's one departure from the formula
    }
  }
  return digits;
}

// digits x 10^(exponent), as its decimal text reads.
double ValueOf(int digits, int exponent) {
  return ReadNumber(std::to_string(digits) + "E" + std::to_string(exponent));
}

}  // namespace

std::string_view SeriesName(Series series) {
  switch (series) {
    case Series::E24: return "E24";
    case Series::E48: return "E48";
    case Series::E96: return "E96";
    case Series::E192: return "E192";
  }
  return {};
}

std::optional<Series> SeriesNamed(std::string_view name) {
  for (Series series : kAllSeries) {
    if (SeriesName(series) == name) return series;
  }
  return std::nullopt;
}

std::span<const int> SeriesDigits(Series series) {
  static const std::array<int, 48> e48 = ByFormula<48>();
  static const std::array<int, 96> e96 = ByFormula<96>();
  static const std::array<int, 192> e192 = ByFormula<192>();
  switch (series) {
    case Series::E24: return kE24;
    case Series::E48: return e48;
    case Series::E96: return e96;
    case Series::E192: return e192;
  }
  return {};
}

Neighbours NeighboursInSeries(Series series, double resistor) {
  if (!(resistor > 0) || !std::isfinite(resistor)) return {};
  // The decade [10^d, 10^(d+1)) that holds the resistor, judged on the
  // values as read, so that log10's last bit cannot misplace a decade edge.
  int decade = static_cast<int>(std::floor(std::log10(resistor)));
  while (ValueOf(100, decade - 2) > resistor) --decade;
  while (ValueOf(100, decade - 1) <= resistor) ++decade;

  Neighbours found;
  for (int digits : SeriesDigits(series)) {
    const double value = ValueOf(digits, decade - 2);
    if (!std::isfinite(value)) return found;
    if (value <= resistor) {
      found.below = value;
    } else {
      found.above = value;
      return found;
    }
  }
  const double next = ValueOf(100, decade - 1);
  if (std::isfinite(next)) found.above = next;
  return found;
}

Neighbours NeighboursInStock(std::span<const double> stock, double resistor) {
  Neighbours found;
  for (double value : stock) {
    if (value <= resistor) {
      if (!found.below || value > *found.below) found.below = value;
    } else if (!found.above || value < *found.above) {
      found.above = value;
    }
  }
  return found;
}

}  // namespace kvg
