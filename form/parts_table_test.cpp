// The Parts table's words: the recommendation sentence, the breaks with the
// margin each lacks, the notes for what a library drops, and the copied text.
#include "form/parts_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "form/parts_texts.h"

namespace kvg::form::parts {
namespace {

PartsTable Tabulated(const PartsRequest& request) { return TabulateParts(SizeParts(request), request); }

TEST(PartsTable, TheRecommendationNamesThePartAndWhyNotTheNearerOnes) {
  const struct {
    PartsRequest request;
    const char* sentence;
  } cases[] = {
      {{.Current = "100", .Capacity = "1000"},
       "Buy E24 270 mOhm at M = 128, rated 0.05 W, with a smallest margin of 3.16 % (register): E48 274 mOhm and E96 "
       "274 mOhm are nearer but from a series preferred less (stock, E24, E48, E96, E192 in turn); E48 287 mOhm "
       "(register), E96 280 mOhm (register), E192 277 mOhm (register) and E192 280 mOhm (register) are nearer but do "
       "not fit."},
      // A is first in the file but its own rating is short of twice its power
      {{.Current = "100", .Capacity = "1000", .Stock = "Part,Value,Power\nA,260,0.001\nB,260,1\n",
        .OnlySeries = Series::E24},
       "Buy stock part B of 260 mOhm at M = 128, rated 1 W, with a smallest margin of 7.13 % (register): your own "
       "stock comes first; E24 270 mOhm is nearer but from a series preferred less (stock, E24, E48, E96, E192 in "
       "turn); stock part A of 260 mOhm (power) comes first but does not fit."},
      // no stock part fits: the series' nearest is bought, and why the stock was passed over is said
      {{.Current = "100", .Capacity = "1000", .Stock = "Part,Value,Power\nA,260,0.001\n", .OnlySeries = Series::E24},
       "Buy E24 270 mOhm at M = 128, rated 0.05 W, with a smallest margin of 3.16 % (register): stock part A of 260 "
       "mOhm (power) comes first but does not fit."},
      // nothing fits: the peak needs a lower resistor than any offered
      {{.Current = "3000", .Capacity = "2500", .Peak = "4000", .OnlySeries = Series::E24},
       "Nothing fits (E24 16 mOhm: peak margin -21.88 % (1.225 % needed); E24 18 mOhm: current margin -7.41 % (1.225 % "
       "needed), peak margin -30.56 % (1.225 % needed)): the maximum current of 3000 mA needs a lower resistor than "
       "any offered to keep 1.225 % current margin and the peak current of 4000 mA needs a lower resistor than any "
       "offered to keep 1.225 % peak margin."},
      // a bad tolerance blanks the recommendation
      {{.Current = "100", .Capacity = "1000", .Tolerance = "abc"}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.request.Stock) + std::string(c.request.Peak));
    EXPECT_EQ(Tabulated(c.request).recommendation, c.sentence);
  }
}

TEST(PartsTable, ARowSaysInWordsWhetherItFitsAndWhatItLacks) {
  const PartsTable table = Tabulated({.Current = "100", .Capacity = "1000", .Peak = "500", .OnlySeries = Series::E24});
  ASSERT_EQ(table.rows.size(), 2u);
  EXPECT_EQ(table.rows[0].fits, "no");
  EXPECT_FALSE(table.rows[0].recommended);
  EXPECT_EQ(table.rows[1].cells.back().text,
            "peak margin -66.67 % (1.225 % needed), register margin -7.16 % (1.225 % needed)");
  // 270 mOhm at 500 mA takes 67.5 mW: a 0.1 W part.
  EXPECT_EQ(table.rows[0].cells[15].key, "Rating");
  EXPECT_EQ(table.rows[0].cells[15].text, "0.1");
  EXPECT_EQ(RowName(table.rows[0]), "E24 below, does not fit");
  const PartsTable fits = Tabulated({.Current = "100", .Capacity = "1000", .Stock = "Part,Value\nRL-270,270\n"});
  EXPECT_EQ(RowName(fits.rows[8]), "stock below RL-270, recommended");
  EXPECT_EQ(RowName(fits.rows[0]), "E24 below");

  const PartsTable blank = Tabulated({.Current = "100", .Capacity = "1000", .Tolerance = "-1"});
  ASSERT_EQ(blank.faults.size(), 1u);
  EXPECT_EQ(blank.faults[0].input, "tolerance");
  EXPECT_EQ(blank.rows[0].fits, "-");
  EXPECT_EQ(blank.rows[0].cells[3].text, "270");  // the resistor stays
  for (const Cell& cell : blank.accuracy) EXPECT_EQ(cell.text, "-") << cell.key;
}

TEST(PartsTable, EveryDroppedValueOrRowIsNamedByItsLineAndText) {
  const PartsTable plain = Tabulated({.Current = "100", .Capacity = "1000", .Stock = "250\n270\nfoo\n300"});
  EXPECT_EQ(plain.notes, std::vector<std::string>{"Stock line 3: \"foo\" is no resistance in mOhm, so it is left out."});
  // 300 is above the ideal: nothing of the box is lost in silence.
  EXPECT_EQ(plain.rows.back().cells[3].text, "300");
  const PartsTable table = Tabulated({.Current = "100", .Capacity = "1000", .Stock = "Part,Value\nJ,Jumper\nA,250\n"});
  const std::vector<std::string> notes = {
      "No stock value above 278.53 mOhm.",
      "Stock line 2: the Resistance \"Jumper\" cannot be read, so the row \"J,Jumper\" is left out."};
  EXPECT_EQ(table.notes, notes);
}

TEST(PartsTable, TheCopiedTextOpensWithItsContext) {
  const PartsTable table = Tabulated({.Current = "100", .Capacity = "1000", .Stock = "250\n300", .OnlySeries = Series::E24});
  const std::string text = TabSeparated(table);
  const std::string context = text.substr(0, text.find("\n\n"));
  EXPECT_EQ(context.substr(0, context.find("\nIdeal")),
            "Maximum Current (mA)\t100\nBattery Capacity (mAh)\t1000\nPeak Current (mA)\t\nTolerance (%)\t1\n"
            "TCR (ppm/C)\t50\nLowest Temperature (C)\t-20\nHighest Temperature (C)\t60\n"
            "Stock (mOhm, separated by commas)\ta library of 2 lines");
  EXPECT_NE(context.find("\nIdeal Sense Resistor (mOhm)\t278.53\nExact (mOhm)\t278.53\nRecommendation\tBuy stock 250"),
            std::string::npos);
  EXPECT_NE(context.find("\nWorst Case (%)\t1.225\n"), std::string::npos);
  const std::string rows = text.substr(text.find("\n\n") + 2);
  EXPECT_EQ(rows.substr(0, rows.find('\t')), "Series");
  EXPECT_EQ(std::count(rows.begin(), rows.end(), '\n'), 5);  // the headings and four rows
}

}  // namespace
}  // namespace kvg::form::parts
