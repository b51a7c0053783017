/*
 * Runs typed inputs through the sizing and compares the resulting sentences, mostly word for word,
 * so a change in a formula, a rounding step or the wording shows up here. The ideal and adjusted
 * explanations get a failure the sizing really reported; the capacity-bar sentence is asked for
 * directly with a capacity text. The rest covers a sizing that did not stop, long inputs, and
 * hidden characters, where the warning depends on both the text and the value it reads as.
 */
#include "sizing/failure_text.h"

#include <gtest/gtest.h>

#include <string>

#include "sizing/adjusted_sizing.h"
#include "sizing/ideal_sizing.h"

namespace kvg {
namespace {

struct IdealExplanation {
  const char* current;
  const char* capacity;
  const char* text;
};

// Each failing input, through the failure the sizing reports, to the words
// the user reads.
TEST(ExplainIdealFailure, NamesTheInputAndWhy) {
  // The two rows with a resistor of 0 differ in origin. 100000000 mA gives 50 / 1e8 x 1000 =
  // 0.0005 mOhm, which rounds to 0; 1 mA gives 50000 mOhm, but 6e7 mAh then limits it to 0.0046,
  // which rounds to 0 too. In the last row 1.5e308 mAh lifts the ideal M to about 86, high enough
  // to reach the hour check, where 4e307 x 5.5 overflows.
  const IdealExplanation cases[] = {
      {"0.0", "1000",
       "A maximum current of 0.0 mA reads as 0 and gives no finite sense resistor. Enter a current other than 0."},
      {"abc", "1000",
       "A maximum current of abc mA reads as 0 and gives no finite sense resistor. Enter a current other than 0."},
      {"1e999", "1000", "A maximum current of 1e999 mA is too large to compute with. Enter a smaller current."},
      {"1e-320", "1000",
       "A maximum current of 1e-320 mA is too close to 0 to give a finite sense resistor. Enter a larger current."},
      {"100", "1e999",
       "A battery capacity of 1e999 mAh is too large to give a prescaler with a maximum current of 100 mA. "
       "Enter a smaller capacity."},
      {"100000000", "1000",
       "The sense resistor for a maximum current of 100000000 mA rounds to 0 mOhm, so no charge LSB can be "
       "computed. Enter a smaller current."},
      {"1", "6e7",
       "The sense resistor that a battery capacity of 6e7 mAh allows rounds to 0 mOhm, so no charge LSB can be "
       "computed. Enter a smaller capacity."},
      {"4e307", "1.5e308",
       "A maximum current of 4e307 mA is too large to weigh against the battery capacity. Enter a smaller current."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.current) + " mA, " + c.capacity + " mAh");
    const auto sized = SizeFromCurrentAndCapacity(c.current, c.capacity);
    ASSERT_FALSE(sized);
    // The sizing hands back just the failure, while the explanation needs the stage and the
    // figures, so the stages are run again for their progress.
    const IdealProgress progress = SizeIdealProgress(c.current, c.capacity);
    ASSERT_EQ(progress.StoppedBy, sized.failure());
    EXPECT_EQ(ExplainIdealFailure(progress, c.current, c.capacity), c.text);
  }
}

TEST(ExplainAdjustedFailure, NamesTheResistorOrTheBar) {
  const auto sized = SizeFromResistorAndPreScaler("0.0", 128);
  ASSERT_FALSE(sized);
  EXPECT_EQ(ExplainAdjustedFailure(sized.failure(), "0.0"),
            "A sense resistor of 0.0 mOhm reads as 0 and gives no maximum current. Enter a resistor other than 0.");
  // 50 / 1e308 x 1000 is 5e-304 mA, finite and not 0, so this is the rounding failure and not a
  // failed division.
  const auto rounded = SizeFromResistorAndPreScaler("1e308", 128);
  ASSERT_FALSE(rounded);
  EXPECT_EQ(ExplainAdjustedFailure(rounded.failure(), "1e308"),
            "A sense resistor of 1e308 mOhm is too large: its maximum current rounds to 0 mA. Enter a smaller "
            "resistor.");
  EXPECT_EQ(ExplainShareFailure("0"),
            "The full-scale ACR rounds to 0 mAh and a battery capacity of 0 mAh is not above 0, so the capacity "
            "bar cannot be drawn.");
  EXPECT_EQ(ExplainShareFailure("1e999"),
            "A battery capacity of 1e999 mAh is too large to give a capacity bar. Enter a smaller capacity.");
}

TEST(ExplainIdealFailure, SaysNothingOfASizingThatDidNotStop) {
  // Callers may ask for the text without checking StoppedBy first.
  EXPECT_EQ(ExplainIdealFailure(SizeIdealProgress("100", "1000"), "100", "1000"), "");
}

TEST(ExplainIdealFailure, CutsLongInputsShortWithoutSplittingACharacter) {
  // Of this megabyte the sentence keeps 24 bytes, the "0." and 22 zeros.
  const std::string zeros = "0." + std::string(1 << 20, '0');
  const std::string text = ExplainIdealFailure(SizeIdealProgress(zeros, "1"), zeros, "1");
  EXPECT_LT(text.size(), 200u);
  EXPECT_NE(text.find("0.0000000000000000000000... mA"), std::string::npos) << text;

  const std::string umlauts = std::string(23, 'x') + "\xc3\xa4\xc3\xa4";  // "ä" straddles the cut
  const std::string cut = ExplainIdealFailure(SizeIdealProgress(umlauts, "1"), umlauts, "1");
  EXPECT_NE(cut.find(std::string(23, 'x') + "... mA"), std::string::npos) << cut;
}

// The same sentence for every input, its text escaped and what it reads as.
TEST(ExplainHiddenCharacters, QuotesTheTextEscapedAndTheValueItReadsAs) {
  // Some literals are split after an escape because a hex escape takes in every hex digit that
  // follows, typed zeros included. Reading stops at the hidden character: after the 1 it leaves 1,
  // in front of the digits it leaves 0.
  const struct {
    Quantity quantity;
    std::string text;
    std::string warning;
  } cases[] = {
      {kBatteryCapacity, "1\xe2\x80\x8b" "000",
       "A battery capacity of 1\\u200b000 mAh holds a character that does not show, written here as its code, "
       "and reads as 1 mAh. Type it again if you meant another."},
      {kBatteryCapacity, "\xe2\x80\xae" "0001",
       "A battery capacity of \\u202e0001 mAh holds a character that does not show, written here as its code, "
       "and reads as 0 mAh. Type it again if you meant another."},
      {kMaximumCurrent, "100\xe2\x81\xa6",
       "A maximum current of 100\\u2066 mA holds a character that does not show, written here as its code, "
       "and reads as 100 mA. Type it again if you meant another."},
      {kPreScalerM, "\xef\xbb\xbf" "128",
       "A prescaler M of \\ufeff128 holds a character that does not show, written here as its code, and reads "
       "as 0. Type it again if you meant another."},
      {kSenseResistor, "1e999\xc2\xad",
       "A sense resistor of 1e999\\u00ad mOhm holds a character that does not show, written here as its code, "
       "and reads as a number too large to compute with. Type it again if you meant another."},
      {kSenseResistor, "500\\u200b",  // a backslash typed as it looks hides nothing
       ""},
      {kBatteryCapacity, "500mOhm", ""},
      {kBatteryCapacity, "1000", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(ExplainHiddenCharacters(c.quantity, c.text), c.warning) << c.warning;
}

TEST(ExplainHiddenCharacters, CutsALongTextBeforeEscapingIt) {
  const std::string text = "1\xe2\x80\x8b" + std::string(1 << 15, '0');
  const std::string warning = ExplainHiddenCharacters(kBatteryCapacity, text);
  // The 24 bytes kept are the 1, three bytes of the hidden character and 20 zeros. Escaping first
  // would spend six on the code and leave 17 zeros.
  EXPECT_EQ(warning.find("A battery capacity of 1\\u200b" + std::string(20, '0') + "... mAh holds"), 0u) << warning;
  EXPECT_NE(warning.find("reads as 1 mAh."), std::string::npos) << warning;
}

}  // namespace
}  // namespace kvg
