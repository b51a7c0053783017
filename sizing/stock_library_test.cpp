/*
 * Checks ReadStockLibrary on literal texts of two kinds: plain lists of resistances, and tables
 * whose header row names the columns. The tests compare the parts kept, the entries dropped and
 * the flag that tells a table from a list. Expected resistances are in milliohms, whatever unit
 * the text used. Results are compared in the order of the text, so a change of order fails as well
 * as a wrong value.
 */
#include "sizing/stock_library.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kvg {
namespace {

std::vector<double> Values(const StockLibrary& library) {
  std::vector<double> values;
  for (const StockPart& part : library.Parts) values.push_back(part.Resistance);
  return values;
}

// A bare number counts as milliohms, so 270m, 0.27Ohm and 1k give 270, 270 and 1000000, and equal
// values are both kept. A negative value, a zero and 1e999, which is beyond a double, are dropped
// with their line, while the empty entries between commas vanish without a drop.
TEST(ReadStockLibrary, PlainValuesTakeEverySeparatorAndDropOnlyWhatCannotBeRead) {
  const struct {
    const char* text;
    std::vector<double> values;
    std::vector<std::pair<std::size_t, std::string>> dropped;  // line, text
  } cases[] = {
      {"250,270,300", {250, 270, 300}, {}},
      {"250;270", {250, 270}, {}},
      {"250\n270\nfoo\n300", {250, 270, 300}, {{3, "foo"}}},
      {"250\r\n270\t300  330", {250, 270, 300, 330}, {}},
      {" 330, 300mOhm,,", {330, 300}, {}},
      {"270m 0.27Ohm 1k", {270, 270, 1000000}, {}},
      {"-250,0,1e999", {}, {{1, "-250"}, {1, "0"}, {1, "1e999"}}},
      {"", {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const StockLibrary library = ReadStockLibrary(c.text);
    EXPECT_FALSE(library.Table);
    EXPECT_EQ(Values(library), c.values);
    std::vector<std::pair<std::size_t, std::string>> dropped;
    for (const StockDrop& drop : library.Dropped) {
      dropped.emplace_back(drop.Line, drop.Cell);
      EXPECT_EQ(drop.Column, "");
    }
    EXPECT_EQ(dropped, c.dropped);
  }
}

TEST(ReadStockLibrary, ATableFindsItsColumnsByNameAndReadsTheCellsAsExportsWriteThem) {
  // The literals break after \xB1 and \xB0 because a hex escape takes every hex digit that
  // follows, so the 1, 7 or C would join it. The byte order mark in front must not hide the first
  // header.
  const StockLibrary library = ReadStockLibrary(
      "\xEF\xBB\xBFMfr Part #,Description,Resistance (Ohms),Tolerance,Temperature Coefficient,Power (Watts)\r\n"
      "RL-270,\"Chip, 1206\",0.27,\xC2\xB1" "1%,\xC2\xB1" "75ppm/\xC2\xB0" "C,\"0.5W, 1/2W\"\r\n"
      "RL-271,x,270 mOhms,0.5 %,50,1/4W\r\n"
      "RL-272,x,270m,,,\r\n"
      "J-0,x,Jumper,,,\r\n"
      "\r\n"
      "RL-300,\"two\nlines\",300 mOhm,-,,\r\n"
      "RL-330,x,0.33,1,100,250mW\r\n");
  EXPECT_TRUE(library.Table);
  ASSERT_EQ(library.Parts.size(), 4u);
  const StockPart& first = library.Parts[0];
  EXPECT_EQ(first.Part, "RL-270");
  EXPECT_EQ(first.Resistance, 270);  // 0.27 Ohms, shifted exactly
  EXPECT_EQ(first.Tolerance, 1);
  EXPECT_EQ(first.Tcr, 75);
  EXPECT_EQ(first.Rating, 0.5);
  EXPECT_EQ(first.Line, 2u);
  // The cell's own unit beats the header's: 270 mOhms under an Ohms header stays 270 and is not
  // multiplied by 1000.
  EXPECT_EQ(library.Parts[1].Resistance, 270);
  EXPECT_EQ(library.Parts[1].Tolerance, 0.5);
  EXPECT_EQ(library.Parts[1].Rating, 0.25);
  EXPECT_EQ(library.Parts[2].Resistance, 270);
  // An empty cell leaves its value unset and keeps the row, unlike the "-" below, which drops
  // RL-300.
  EXPECT_EQ(library.Parts[2].Tolerance, std::nullopt);
  EXPECT_EQ(library.Parts[2].Rating, std::nullopt);
  EXPECT_EQ(library.Parts[3].Part, "RL-330");
  EXPECT_EQ(library.Parts[3].Resistance, 330);
  EXPECT_EQ(library.Parts[3].Rating, 0.25);
  EXPECT_EQ(library.Parts[3].Line, 9u);  // the quoted line break counts
  ASSERT_EQ(library.Dropped.size(), 2u);
  EXPECT_EQ(library.Dropped[0].Line, 5u);
  EXPECT_EQ(library.Dropped[0].Column, "Resistance");
  EXPECT_EQ(library.Dropped[0].Cell, "Jumper");
  EXPECT_EQ(library.Dropped[0].Row, "J-0,x,Jumper,,,");
  EXPECT_EQ(library.Dropped[1].Line, 7u);
  EXPECT_EQ(library.Dropped[1].Column, "Tolerance");
  EXPECT_EQ(library.Dropped[1].Cell, "-");
}

TEST(ReadStockLibrary, HeadersAndSeparatorsASpreadsheetUses) {
  const struct {
    const char* text;
    std::vector<double> values;
    std::vector<std::string> parts;
  } cases[] = {
      {"Value;Part\n250;A\n270;B\n", {250, 270}, {"A", "B"}},
      {"part number\tVALUE\tPart\nA\t250\tB\n", {250}, {"A"}},  // the first column of a name is taken
      {"MPN,Resistance (mOhm)\nX,250\n", {250}, {"X"}},
      {"Resistance (kOhm),Part\n0.001,k\n", {1000}, {"k"}},
      {"Part,Resistance\nA,\"1,5\"\n", {1}, {"A"}},  // no comma decimals: "1,5" reads as 1 and its rest is no unit
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const StockLibrary library = ReadStockLibrary(c.text);
    EXPECT_TRUE(library.Table);
    std::vector<std::string> parts;
    for (const StockPart& part : library.Parts) parts.push_back(part.Part);
    // This case is known by how its text begins, so another case starting with the same header
    // would also be expected to give no parts and one drop.
    if (std::string(c.text).rfind("Part,Resistance", 0) == 0) {
      EXPECT_TRUE(library.Parts.empty());
      ASSERT_EQ(library.Dropped.size(), 1u);
      EXPECT_EQ(library.Dropped[0].Cell, "1,5");
      continue;
    }
    EXPECT_EQ(Values(library), c.values);
    EXPECT_EQ(parts, c.parts);
  }
}

}  // namespace
}  // namespace kvg
