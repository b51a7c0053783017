// The record every edition draws, and the words and JSON it is said in.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "form/captions.h"
#include "form/commands.h"
#include "form/descriptions.h"
#include "form/json_text.h"

namespace kvg::form {
namespace {

std::vector<std::string> NamesWritten(const CommandRecord& record) {
  std::vector<std::string> names;
  for (const Written& written : record.writes) names.emplace_back(written.control->name);
  return names;
}

TEST(IdealCommand, RecordsTheRoadOfOneRequest) {
  const CommandRecord r = IdealCommand("100", "1000", kLine1.x1, kLine1.x2);
  EXPECT_FALSE(r.stopped);
  EXPECT_EQ(NamesWritten(r), (std::vector<std::string>{"SnsRLbl", "SnsRtxt", "SnsRCalcLbl", "PreSclrLbl",
                                                       "PreSclrComb", "SnsRLbl", "SnsRtxt", "SnsRCalcLbl",
                                                       "PreSclrCalcLbl", "ChrgLSBlbl", "ACRLbl", "BattCapLbl"}));
  EXPECT_EQ(r.writes[7].text, "Sense Resistor (mOhm): 278.53");
  EXPECT_EQ(r.markerSlot, 8);
  EXPECT_EQ(r.barWidthTwips, 9960.0f);
  EXPECT_EQ(r.sharePercent, 100.0);
  EXPECT_EQ(r.trouble, Trouble::None);
  EXPECT_EQ(r.chartDescription, "Arrow at M=128, right of the 5.5 h boundary");
  EXPECT_EQ(r.barDescription, "Battery fills the whole register");
  // Each caption once, where first written, with its last text; hidden ones
  // stay in the parts for a window that shows them, out of the announcement.
  ASSERT_EQ(r.spoken.size(), 8u);
  EXPECT_EQ(r.writes[r.spoken[0].write].control, &kSnsRLbl);
  EXPECT_EQ(r.TextOf(r.spoken[0]), "Sense Resistor (mOhm): 278.53");
  EXPECT_EQ(r.spoken.back().write, Spoken::kBar);
  EXPECT_EQ(r.TextOf(r.spoken.back()), "Battery fills the whole register");
  EXPECT_EQ(r.announcement,
            "Sense Resistor (mOhm): 278.53, Pre-Scaler M: 128, Charge LSB (uAh): 15.259, "
            "Actual Full Scale ACR (mAh): 999.99, Battery Capacity (mAh): 1000, Battery fills the whole register");
  ASSERT_TRUE(r.ideal);
  EXPECT_EQ(r.ideal->Figures.FullScaleAcr, 999.99);
}

TEST(IdealCommand, StopsAtTheGuardWithEveryArrowHidden) {
  const struct {
    const char* current;
    const char* capacity;
    const Control* box;
  } cases[] = {{"", "1000", &kImaxTxt}, {"0", "1000", &kImaxTxt}, {"100", "", &kBattCapTxt},
               {"100", "0", &kBattCapTxt}, {"0", "", &kImaxTxt}};
  for (const auto& c : cases) {
    const CommandRecord r = IdealCommand(c.current, c.capacity, kLine1.x1, kLine1.x2);
    EXPECT_TRUE(r.stopped) << c.current << ", " << c.capacity;
    EXPECT_EQ(r.stoppedAt, c.box);
    EXPECT_TRUE(r.writes.empty());
    EXPECT_FALSE(r.barWidthTwips);
    EXPECT_EQ(r.chartDescription, "No arrow shown");
    EXPECT_EQ(r.announcement, "");
  }
}

TEST(IdealCommand, SaysWhyTheRestIsMissing) {
  // A formula fails: no figure, no bar, the warning.
  const CommandRecord current = IdealCommand("0.0", "1000", kLine1.x1, kLine1.x2);
  EXPECT_EQ(current.trouble, Trouble::Sizing);
  EXPECT_TRUE(current.writes.empty());
  EXPECT_EQ(current.failure.rfind("A maximum current of 0.0 mA reads as 0", 0), 0u) << current.failure;
  EXPECT_EQ(current.announcement, "");
  // Every figure, but the capacity gives no share: the caption, then the warning.
  const CommandRecord share = IdealCommand("0.013", "0.000", kLine1.x1, kLine1.x2);
  EXPECT_EQ(share.trouble, Trouble::Share);
  EXPECT_EQ(share.writes.back().text, "Battery Capacity (mAh): 0.000");
  EXPECT_FALSE(share.barWidthTwips);
  EXPECT_FALSE(share.sharePercent);
  EXPECT_NE(share.failure.find("capacity bar cannot be drawn"), std::string::npos) << share.failure;
  EXPECT_EQ(share.announcement.find("Battery fills"), std::string::npos);
}

TEST(IdealCommand, ReadsAPastedMegabyteOnceAndSpeaksItsStart) {
  const std::string pasted = "1000" + std::string(1 << 20, 'x');
  const CommandRecord r = IdealCommand("100", pasted, kLine1.x1, kLine1.x2);
  EXPECT_EQ(r.writes.back().text, std::string(caption::kBatteryCapacity) + pasted);
  EXPECT_LT(r.announcement.size(), 1000u);
  EXPECT_NE(r.announcement.find("Battery Capacity (mAh): 1000xxx"), std::string::npos);
  EXPECT_NE(r.announcement.find("xxx\u2026 (1048604 characters), Battery fills the whole register"), std::string::npos)
      << r.announcement;
}

// A caller that prints the figures its own way gets the same sizing, bar and
// failure, and no texts.
TEST(IdealCommand, GivesTheSameFiguresWithoutTheTexts) {
  const char* const cases[][2] = {{"100", "1000"}, {"1000", "100"}, {"0.0", "1000"}, {"0.013", "0.000"}, {"0", "1"}};
  for (const auto& [current, capacity] : cases) {
    const CommandRecord whole = IdealCommand(current, capacity, kLine1.x1, kLine1.x2);
    const CommandRecord figures = IdealCommand(current, capacity, kLine1.x1, kLine1.x2, Detail::FiguresOnly);
    EXPECT_EQ(figures.stoppedAt, whole.stoppedAt) << current << ", " << capacity;
    EXPECT_EQ(figures.trouble, whole.trouble);
    EXPECT_EQ(figures.failure, whole.failure);
    EXPECT_EQ(figures.markerSlot, whole.markerSlot);
    EXPECT_EQ(figures.barWidthTwips, whole.barWidthTwips);
    EXPECT_EQ(figures.sharePercent, whole.sharePercent);
    EXPECT_EQ(figures.ideal.has_value(), whole.ideal.has_value());
    if (whole.ideal) {
      EXPECT_EQ(figures.ideal->Figures.FullScaleAcr, whole.ideal->Figures.FullScaleAcr);
    }
    EXPECT_TRUE(figures.writes.empty());
    EXPECT_TRUE(figures.announcement.empty());
  }
}

TEST(AdjustedCommand, RecordsTheSecondColumn) {
  const CommandRecord r = AdjustedCommand("278.53", "128", "1000", kLine1.x1, kLine1.x2);
  EXPECT_EQ(NamesWritten(r), (std::vector<std::string>{"MaxIlbl", "ImaxTxt", "ChrgLSBlbl", "ACRLbl", "BattCapLbl"}));
  EXPECT_EQ(r.writes[1].text, "179.51");
  EXPECT_EQ(r.markerSlot, -1);
  EXPECT_EQ(r.chartDescription, "No arrow shown");
  ASSERT_TRUE(r.adjusted);
  EXPECT_EQ(r.adjusted->FullScaleAcr, 999.99);
  EXPECT_TRUE(AdjustedCommand("0", "128", "1000", kLine1.x1, kLine1.x2).stopped);
  EXPECT_EQ(AdjustedCommand("0.0", "128", "1000", kLine1.x1, kLine1.x2).trouble, Trouble::Sizing);
}

TEST(ShareWords, RoundTheExactShareWithTiesUpAndNeverSoundEmptyOrFull) {
  const struct {
    double percent;
    const char* value;
  } cases[] = {
      {57.44, "57.4 %"},
      {12.25, "12.3 %"},    // an exact tie goes up, as a toolkit's and a browser's fixed notation do
      {0.35, "0.3 %"},      // 0.34999999999999997... is below the tie
      {1.05, "1.1 %"},      // 1.0500000000000000444... is above it
      {9.95, "9.9 %"},      // 9.9499999999999992894...
      {99.94, "99.9 %"},
      {0.05, "0.1 %"},
      {0.0499, "less than 0.1 %"},
      {99.95, "more than 99.9 %"},
      {100, "100 %"},
      {1e300, "100 %"},
      {0, "0 %"},
      {-3, "0 %"},
      {std::numeric_limits<double>::quiet_NaN(), "0 %"},
  };
  for (const auto& c : cases) EXPECT_EQ(ShareValue(c.percent), c.value) << c.percent;
  EXPECT_EQ(ShareSentence(57.44), "Battery fills 57.4 % of the register");
  EXPECT_EQ(ShareSentence(100), "Battery fills the whole register");
  EXPECT_EQ(ShareSentence(0), "Battery fills none of the register");
}

TEST(MarkerWords, NameEveryArrowAndSeveralApart) {
  EXPECT_EQ(ArrowName(0), "Arrow at the unlabelled first segment, M=1");
  EXPECT_EQ(ArrowName(4), "Arrow at M=16");
  EXPECT_EQ(ArrowName(7), "Arrow at M=128, left of the 5.5 h boundary");
  EXPECT_EQ(MarkersDescription({}), "No arrow shown");
  const int two[] = {2, 8};
  EXPECT_EQ(MarkersDescription(two), "Arrows at M=4; at M=128, right of the 5.5 h boundary");
}

TEST(JsonText, EscapesWhatJsonMustAndKeepsEveryNumberExact) {
  const struct {
    std::string text;
    const char* json;
  } cases[] = {
      {"a\"b\\c", R"("a\"b\\c")"},
      {"line\r\n\tend", R"("line\r\n\tend")"},
      {std::string("nul\0bell\a\x7f", 10), R"("nul\u0000bell\u0007\u007f")"},
      {"caf\xc3\xa9 \xf0\x9f\x94\x8b", "\"caf\xc3\xa9 \xf0\x9f\x94\x8b\""},
      {"\xff", "\"\xef\xbf\xbd\""},                                    // not UTF-8
      {"\xc0\xaf", "\"\xef\xbf\xbd\xef\xbf\xbd\""},                    // overlong
      {"\xed\xa0\x80", "\"\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd\""},    // a surrogate
      {"cut \xe2\x82", "\"cut \xef\xbf\xbd\xef\xbf\xbd\""},            // a character cut short
  };
  for (const auto& c : cases) EXPECT_EQ(JsonString(c.text), c.json) << c.text;
  EXPECT_EQ(JsonNumber(278.53), "278.53");
  EXPECT_EQ(JsonNumber(5e24), "5E+24");
  EXPECT_EQ(JsonNumber(1e-7), "1E-07");
  EXPECT_EQ(JsonNumber(-0.0), "-0");
  EXPECT_EQ(JsonNumber(std::numeric_limits<double>::infinity()), "null");
  EXPECT_EQ(JsonNumber(std::nan("")), "null");
}

// kvgsize's JSON as scripts have always read it: each text below is what it
// wrote before it had a writer of its own.
TEST(JsonText, KvgsizeDialectKeepsTheSpellingScriptsRead) {
  const struct {
    double value;
    const char* json;
  } numbers[] = {
      {278.53, "278.53"},
      {100000, "100000"},  // whole: in full, though "1e+05" is shorter
      {1e15, "1000000000000000"},
      {9007199254740992, "9007199254740992"},  // 2^53, the last whole number in full
      {9.0072e15, "9.0072e+15"},
      {1.1e16, "1.1e+16"},
      {123456789012345678.0, "123456789012345680"},  // the plain form is shorter: its digits, then zeros
      {1358237591911764590592.0, "1358237591911764600000"},  // a tie goes to the plain form
      {5e24, "5e+24"},
      {-5e24, "-5e+24"},
      {1e-4, "1e-04"},
      {0.001, "0.001"},
      {0.000123, "0.000123"},
      {1.5e-5, "1.5e-05"},
      {-0.0, "0"},
      {4.9e-324, "5e-324"},
      {1.7976931348623157e308, "1.7976931348623157e+308"},
      {std::numeric_limits<double>::infinity(), "null"},
      {std::nan(""), "null"},
  };
  for (const auto& n : numbers) {
    std::string json;
    AppendJsonNumber(json, n.value, JsonDialect::Kvgsize);
    EXPECT_EQ(json, n.json) << n.value;
  }
  const struct {
    std::string text;
    const char* json;
  } strings[] = {
      {"\b\f\x7f\x1b", "\"\\b\\f\x7f\\u001b\""},
      {"\xEF\xBB\xBF\xEF\xBB\xBF" "A", "\"\xEF\xBB\xBF" "A\""},  // one opening mark is dropped
      {"A\xEF\xBB\xBF", "\"A\xEF\xBB\xBF\""},
      {"cut \xe2\x82", "\"cut \xef\xbf\xbd\xef\xbf\xbd\""},
  };
  for (const auto& c : strings) {
    std::string json;
    AppendJsonString(json, c.text, JsonDialect::Kvgsize);
    EXPECT_EQ(json, c.json) << c.text;
  }
  const std::string_view words[] = {"current", "register"};
  const JsonMember members[] = {
      {"PreScaler", 128.0}, {"MaxCurrent", nullptr}, {"Fits", false}, {"Breaks", std::span(words)}, {"FitsAll", true},
  };
  std::string object;
  AppendJsonObject(object, members, JsonDialect::Kvgsize);
  EXPECT_EQ(object, R"({"Breaks":["current","register"],"Fits":false,"FitsAll":true,"MaxCurrent":null,"PreScaler":128})");
  std::string given;
  AppendJsonObject(given, std::span(members, 2), JsonDialect::Page);
  EXPECT_EQ(given, R"({"PreScaler":128,"MaxCurrent":null})");
}

}  // namespace
}  // namespace kvg::form
