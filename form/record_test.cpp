// The record every edition draws, and the words and JSON it is said in.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "form/captions.h"
#include "form/commands.h"
#include "form/descriptions.h"
#include "form/hidden_inputs.h"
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

// A text that hides a character sizes as the number it reads as; the record
// warns of it, and the capacity caption says the value the bar is drawn for.
TEST(IdealCommand, WarnsOfAHiddenCharacterAndCaptionsTheValueRead) {
  const struct {
    std::string current, capacity, plainCurrent, plainCapacity;
    std::vector<std::string> hidden;
    std::string caption;
  } cases[] = {
      {"100", "1\xe2\x80\x8b" "000", "100", "1", {"A battery capacity of 1\\u200b000 mAh"}, "1"},
      {"100", "\xe2\x80\xae" "0001", "100", "0.0", {"A battery capacity of \\u202e0001 mAh"}, "0"},
      {"1\xc2\xad" "00", "1000\xe2\x81\xa9", "1", "1000",
       {"A maximum current of 1\\u00ad00 mA", "A battery capacity of 1000\\u2069 mAh"}, "1000"},
      {"100", "1000mAh", "100", "1000mAh", {}, "1000mAh"},  // a visible tail stays as typed
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.capacity);
    const CommandRecord r = IdealCommand(c.current, c.capacity, kLine1.x1, kLine1.x2);
    const CommandRecord plain = IdealCommand(c.plainCurrent, c.plainCapacity, kLine1.x1, kLine1.x2);
    ASSERT_EQ(r.hidden.size(), c.hidden.size());
    for (std::size_t i = 0; i < c.hidden.size(); ++i) EXPECT_EQ(r.hidden[i].find(c.hidden[i] + " holds a"), 0u);
    ASSERT_EQ(r.writes.size(), plain.writes.size());
    ASSERT_EQ(r.writes.back().control, &kBattCapLbl);
    for (std::size_t i = 0; i + 1 < r.writes.size(); ++i) EXPECT_EQ(r.writes[i].text, plain.writes[i].text);
    EXPECT_EQ(r.writes.back().text, std::string(caption::kBatteryCapacity) + c.caption);
    EXPECT_EQ(r.barWidthTwips, plain.barWidthTwips);
    EXPECT_EQ(r.trouble, plain.trouble);
    // The box says the warnings first, then why the sizing failed.
    std::string message;
    for (const std::string& warning : r.hidden) message += warning + " ";
    if (plain.trouble != Trouble::None) message += r.failure;
    while (!message.empty() && message.back() == ' ') message.pop_back();
    EXPECT_EQ(MessageOf(r), message);
  }
  // Nothing is sized behind a guard, so nothing is warned of.
  EXPECT_TRUE(IdealCommand("0", "1\xe2\x80\x8b" "000", kLine1.x1, kLine1.x2).hidden.empty());
  // A batch is told too.
  EXPECT_EQ(IdealCommand("100", "1\xe2\x80\x8b", kLine1.x1, kLine1.x2, Detail::FiguresOnly).hidden.size(), 1u);
}

TEST(AdjustedCommand, WarnsOfEveryInputAndFailsWhereTheCurrentRoundsTo0) {
  const CommandRecord hidden = AdjustedCommand("500\xe2\x80\x8b", "12\xe2\x80\x8e" "8",
                                               "1e999\xef\xbb\xbf", kLine1.x1, kLine1.x2);
  ASSERT_EQ(hidden.hidden.size(), 3u);
  EXPECT_EQ(hidden.hidden[1].find("A prescaler M of 12\\u200e8 holds"), 0u) << hidden.hidden[1];
  // A capacity with no value to write is quoted escaped instead.
  EXPECT_EQ(hidden.writes.back().text, "Battery Capacity (mAh): 1e999\\ufeff");

  const CommandRecord rounded = AdjustedCommand("1e308", "128", "1000", kLine1.x1, kLine1.x2);
  EXPECT_EQ(rounded.trouble, Trouble::Sizing);
  EXPECT_TRUE(rounded.writes.empty());
  EXPECT_FALSE(rounded.adjusted);
  EXPECT_EQ(MessageOf(rounded), "A sense resistor of 1e308 mOhm is too large: its maximum current rounds to 0 mA. "
                                "Enter a smaller resistor.");
  // Charge figures that round to 0 under a current that does not are no failure.
  EXPECT_EQ(AdjustedCommand("900000", "1", "1000", kLine1.x1, kLine1.x2).trouble, Trouble::None);
}

// Each Parts input that hides a character, in the order the sizing reads
// them, the stock value by value; the table carries them, sized or not.
TEST(HiddenInParts, NamesEachInputAndEachStockValue) {
  const std::string zw = "\xe2\x80\x8b";
  const std::string capacity = "1000" + zw, stock = "250," + zw + "270,,3" + zw, tcr = "5" + zw + "0", tmax = "6" + zw;
  const PartsRequest request{.Current = "100", .Capacity = capacity, .Peak = "", .Stock = stock, .Tolerance = "1",
                             .Tcr = tcr, .Tmin = "-20", .Tmax = tmax};
  const std::vector<std::string> warnings = HiddenInParts(request);
  const char* const starts[] = {
      "A battery capacity of 1000\\u200b mAh holds", "A stock value of \\u200b270 mOhm holds",
      "A stock value of 3\\u200b mOhm holds",         "A temperature coefficient of 5\\u200b0 ppm/C holds",
      "A highest temperature of 6\\u200b C holds"};
  ASSERT_EQ(warnings.size(), std::size(starts));
  for (std::size_t i = 0; i < warnings.size(); ++i) EXPECT_EQ(warnings[i].find(starts[i]), 0u) << warnings[i];
  const parts::PartsTable table = TabulateRequest(request);
  // The library leaves out the values that are no number, each with a note that shows its code.
  EXPECT_TRUE(table.sized);
  ASSERT_EQ(table.notes.size(), 3u);
  EXPECT_NE(table.notes[1].find("\"\\u200b270\" is no resistance"), std::string::npos) << table.notes[1];
  EXPECT_EQ(table.hidden, warnings);
  EXPECT_TRUE(HiddenInParts({.Current = "100", .Capacity = "1000mAh", .Stock = "250, 270"}).empty());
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
