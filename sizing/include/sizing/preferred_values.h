// The preferred resistor values a designer can buy: the E24, E48, E96 and
// E192 series, in every decade, and a stock list of the designer's own.
//   E24 is its literal table, 10 11 12 13 15 16 18 20 22 24 27 30 33 36 39 43
//   47 51 56 62 68 75 82 91: the rounded 10^(i/24) gives 26 for 27 and is
//   wrong for 30, 33, 36, 39, 43, 47 and 82 as well.
//   E48 and E96 are 10^(i/n) rounded to three significant digits: 274 is an
//   E96 value, and so are 2.74 and 2740.
//   E192 is the same rule except for 920, where the formula gives 919.
// A series value is the double nearest its decimal text (274E-2 is 2.74 as
// read), so it writes back as that text: NumberText gives "2.74".
// Neighbours of a resistor (mOhm, finite and above 0):
//   below: the largest value at or below it: 270 for 278.53 in E24, and
//          100 for exactly 100;
//   above: the smallest value above it: 300 for 278.53 in E24, 110 for 100,
//          and 1000 for 999.5 (the next decade's first).
// A side with no value (a stock list whose values all lie above, or a next
// decade beyond the double range) is absent.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace kvg {

enum class Series { E24, E48, E96, E192 };
inline constexpr std::array<Series, 4> kAllSeries = {Series::E24, Series::E48, Series::E96, Series::E192};

// "E24" ... "E192", and back; nullopt for any other text.
std::string_view SeriesName(Series series);
std::optional<Series> SeriesNamed(std::string_view name);

// One decade's values as three-digit numbers, smallest first: 100 110 ... 910
// for E24, 100 101 102 ... 976 for E96.
std::span<const int> SeriesDigits(Series series);

struct Neighbours {
  std::optional<double> below;
  std::optional<double> above;
};

Neighbours NeighboursInSeries(Series series, double resistor);
// The stock's values in any order; repeats are harmless.
Neighbours NeighboursInStock(std::span<const double> stock, double resistor);

}  // namespace kvg
