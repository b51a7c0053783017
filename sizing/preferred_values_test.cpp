/*
 * Holds the preferred-value tables to literal digits, then checks the name lookup and the two
 * neighbour searches, one over a series and one over a stock list. E96 is compared in full and E48
 * with every second entry of it, while E24 and E192 are pinned at chosen entries. The searches
 * give optional doubles, which Text turns into strings so that a missing side and a found one go
 * through the same comparison.
 */
#include "sizing/preferred_values.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "sizing/number_text.h"

namespace kvg {
namespace {

std::vector<int> Digits(Series series) {
  const auto digits = SeriesDigits(series);
  return {digits.begin(), digits.end()};
}

bool Holds(Series series, int digits) {
  const auto all = SeriesDigits(series);
  return std::find(all.begin(), all.end(), digits) != all.end();
}

TEST(SeriesDigits, E24IsTheLiteralTableWhereTheFormulaIsWrong) {
  // index, what round(10^(i/24)) gives, what the table has
  const struct { int index, formula, table; } wrong[] = {
      {10, 260, 270}, {11, 290, 300}, {12, 320, 330}, {13, 350, 360},
      {14, 380, 390}, {15, 420, 430}, {16, 460, 470}, {22, 830, 820},
  };
  const auto e24 = SeriesDigits(Series::E24);
  // The loop below indexes up to 22, so a wrong size has to stop the test here.
  ASSERT_EQ(e24.size(), 24u);
  for (const auto& w : wrong) {
    SCOPED_TRACE(w.table);
    // Rounds to two significant digits: at index 10, 10 x 10^(10/24) is about 26.1, which gives 26
    // and then 260 where the table has 270.
    EXPECT_EQ(std::lround(10 * std::pow(10.0, w.index / 24.0)) * 10, w.formula);
    EXPECT_EQ(e24[static_cast<std::size_t>(w.index)], w.table);
    EXPECT_FALSE(Holds(Series::E24, w.formula));
  }
}

TEST(SeriesDigits, E48AndE96MatchThePublishedTables) {
  const std::vector<int> e96 = {
      100, 102, 105, 107, 110, 113, 115, 118, 121, 124, 127, 130, 133, 137, 140, 143, 147, 150, 154, 158,
      162, 165, 169, 174, 178, 182, 187, 191, 196, 200, 205, 210, 215, 221, 226, 232, 237, 243, 249, 255,
      261, 267, 274, 280, 287, 294, 301, 309, 316, 324, 332, 340, 348, 357, 365, 374, 383, 392, 402, 412,
      422, 432, 442, 453, 464, 475, 487, 499, 511, 523, 536, 549, 562, 576, 590, 604, 619, 634, 649, 665,
      681, 698, 715, 732, 750, 768, 787, 806, 825, 845, 866, 887, 909, 931, 953, 976};
  EXPECT_EQ(Digits(Series::E96), e96);
  std::vector<int> e48;
  // 10^(i/48) equals 10^(2i/96), so E48 is E96 at its even indices: 100, 105, 110 and so on.
  for (std::size_t i = 0; i < e96.size(); i += 2) e48.push_back(e96[i]);
  EXPECT_EQ(Digits(Series::E48), e48);
}

TEST(SeriesDigits, E192HasItsPublished920AndHoldsE96) {
  const std::vector<int> e192 = Digits(Series::E192);
  ASSERT_EQ(e192.size(), 192u);
  EXPECT_TRUE(Holds(Series::E192, 920));
  EXPECT_FALSE(Holds(Series::E192, 919));
  // The formula gives about 919.48 here; the entries on either side show that 920 replaces that
  // one slot without shifting the rest.
  EXPECT_EQ(e192[185], 920);
  EXPECT_EQ(e192[184], 909);
  EXPECT_EQ(e192[186], 931);
  EXPECT_TRUE(std::is_sorted(e192.begin(), e192.end()));
  // E96's entry i is E192's entry 2i, so the replaced entry at the odd index 185 touches none of
  // them.
  for (int d : Digits(Series::E96)) EXPECT_TRUE(Holds(Series::E192, d)) << d;
}

TEST(SeriesNamed, ReadsOnlyTheFourNames) {
  for (Series series : kAllSeries) EXPECT_EQ(SeriesNamed(SeriesName(series)), series);
  for (const char* name : {"e24", "E12", "", "E24 ", "stock"}) EXPECT_FALSE(SeriesNamed(name)) << name;
}

struct NeighbourCase {
  Series series;
  double resistor;
  const char* below;  // "" for none
  const char* above;
};

std::string Text(const std::optional<double>& value) { return value ? NumberText(*value) : ""; }

TEST(NeighboursInSeries, FindsTheValuesEitherSideInEveryDecade) {
  const NeighbourCase cases[] = {
      {Series::E24, 278.53, "270", "300"},
      {Series::E96, 278.53, "274", "280"},
      {Series::E96, 274, "274", "280"},        // at a value: it is its own below
      {Series::E96, 2.74, "2.74", "2.8"},
      {Series::E96, 2740, "2740", "2800"},
      {Series::E96, 0.0274, "0.0274", "0.028"},
      {Series::E24, 100, "100", "110"},        // a decade's first value
      {Series::E192, 100, "100", "101"},
      {Series::E24, 1000, "1000", "1100"},
      {Series::E24, 999.99, "910", "1000"},    // the next decade's first value
      {Series::E96, 99.99, "97.6", "100"},
      {Series::E192, 92, "92", "93.1"},        // 920, not the formula's 919
      {Series::E192, 91.95, "90.9", "92"},
      {Series::E24, 0.01, "0.01", "0.011"},
      {Series::E24, 1e300, "1E+300", "1.1E+300"},
      {Series::E24, 9.5e307, "9.1E+307", "1E+308"},
      {Series::E24, 1.79e308, "1.6E+308", ""},  // 1.8E+308 is beyond the double range
      {Series::E24, 0, "", ""},
      {Series::E24, -500, "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(SeriesName(c.series)) + " " + NumberText(c.resistor));
    // For 278.53 in E24 the search passes 270 and stops at 300; for 999.99 no value of its own
    // decade lies above, so the answer is the first of the next.
    const Neighbours found = NeighboursInSeries(c.series, c.resistor);
    EXPECT_EQ(Text(found.below), c.below);
    EXPECT_EQ(Text(found.above), c.above);
  }
}

TEST(NeighboursInStock, TakesTheNearestEitherSideInAnyOrder) {
  // Unsorted and with 270 twice, since the search scans the whole list and may not rely on order.
  const std::vector<double> stock = {330, 250, 270, 300, 270};
  const Neighbours found = NeighboursInStock(stock, 278.53);
  EXPECT_EQ(Text(found.below), "270");
  EXPECT_EQ(Text(found.above), "300");
  // A stock value equal to the resistor counts as below, as in a series.
  EXPECT_EQ(Text(NeighboursInStock(stock, 250).below), "250");
  EXPECT_EQ(Text(NeighboursInStock(stock, 200).below), "");  // nothing below
  EXPECT_EQ(Text(NeighboursInStock(stock, 400).above), "");
  EXPECT_EQ(Text(NeighboursInStock({}, 400).below), "");
}

}  // namespace
}  // namespace kvg
