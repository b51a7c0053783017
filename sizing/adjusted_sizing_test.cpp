/*
 * Checks SizeFromResistorAndPreScaler on resistors given as text, so that reading the number is
 * tested together with the formulas. Successes compare figures exactly, since each comes back
 * rounded to its pattern. Failures are split by cause: a current that cannot be computed, and one
 * that can but rounds to 0. The last test shows that a full-scale ACR of 0 is still a success.
 */
#include "sizing/adjusted_sizing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace kvg {
namespace {

struct AdjustedCase {
  const char* resistor;
  double preScaler;
  double maxCurrent;
  double chargeLsb;
  double fullScaleAcr;
};

TEST(SizeFromResistorAndPreScaler, ReproducesTheChipsFormulas) {
  // By hand, 500 mOhm gives 50 / 500 x 1000 = 100 mA, and with M = 128 an LSB of 4.25 / 500 =
  // 0.0085 mAh, which is 8.5 uAh and, times 65536, 557.06 mAh.
  const AdjustedCase cases[] = {
      {"500", 128, 100, 8.5, 557.06},
      {"500", 1, 100, 0.066, 4.35},          // ACR from the unrounded LSB, not 4.33
      {"50", 1, 1000, 0.664, 43.52},
      {"278.53", 128, 179.51, 15.259, 999.99},
      {"278.528", 128, 179.52, 15.259, 1000},  // the resistor is used as read
      {"278.53", 64, 179.51, 7.629, 500},
      {"250", 32, 200, 4.25, 278.53},
      {"33", 8, 1515.15, 8.049, 527.52},
      {"10", 128, 5000, 425, 27852.8},
      {"0.5", 4, 100000, 265.625, 17408},
      {"-50", 128, -1000, -85, -5570.56},
      {"900000", 1, 0.06, 0, 0},             // figures rounding to 0 are no failure
      {"500mOhm", 128, 100, 8.5, 557.06},
      {"500", 0, 100, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.resistor) + " mOhm, M " + std::to_string(c.preScaler));
    const auto sized = SizeFromResistorAndPreScaler(c.resistor, c.preScaler);
    ASSERT_TRUE(sized);
    EXPECT_EQ(sized->MaxCurrent, c.maxCurrent);
    EXPECT_EQ(sized->ChargeLsb, c.chargeLsb);
    EXPECT_EQ(sized->FullScaleAcr, c.fullScaleAcr);
  }
}

TEST(SizeFromResistorAndPreScaler, FailsWhenTheResistorGivesNoCurrent) {
  // Zero and unreadable text divide 50 by 0, 1e-320 overflows the quotient, and 1e999 reads as
  // infinity, whose quotient of 0 would look finite on its own.
  for (const char* resistor : {"0.0", "00", "abc", " 0", " ", "1e-320", "1e999", "-1e999"}) {
    SCOPED_TRACE(resistor);
    const auto sized = SizeFromResistorAndPreScaler(resistor, 128);
    ASSERT_FALSE(sized);
    EXPECT_EQ(sized.failure(), Failure::MaxCurrent);
  }
}

// 50 mV over 10^7 mOhm is 0.005 mA, which rounds away from zero to 0.01.
TEST(SizeFromResistorAndPreScaler, FailsWhenTheMaximumCurrentRoundsTo0) {
  const struct {
    const char* resistor;
    bool fails;
  } cases[] = {
      {"10000000", false}, {"10000001", true}, {"-10000000", false}, {"-10000001", true},
      {"1e308", true},     {"-1e308", true},   {"1.7976931348623157e308", true},
  };
  for (const auto& c : cases) {
    // M has no part in the maximum current, so both values must agree.
    for (const double preScaler : {1.0, 128.0}) {
      SCOPED_TRACE(std::string(c.resistor) + " mOhm, M " + std::to_string(preScaler));
      const auto sized = SizeFromResistorAndPreScaler(c.resistor, preScaler);
      ASSERT_EQ(static_cast<bool>(sized), !c.fails);
      if (c.fails) {
        EXPECT_EQ(sized.failure(), Failure::MaxCurrentRounded);
      } else {
        EXPECT_EQ(std::abs(sized->MaxCurrent), 0.01);
      }
    }
  }
}

// With M = 1 the ACR is 65536 x 4.25 / 128 / R = 2176 / R mAh, which crosses 0.005 at 435200 mOhm.
TEST(SizeFromResistorAndPreScaler, FullScaleAcrRoundsToZeroAbove435200TimesM) {
  const auto at = SizeFromResistorAndPreScaler("435199", 1);
  ASSERT_TRUE(at);
  EXPECT_EQ(at->FullScaleAcr, 0.01);
  const auto past = SizeFromResistorAndPreScaler("435201", 1);
  ASSERT_TRUE(past);
  EXPECT_EQ(past->FullScaleAcr, 0);
}

}  // namespace
}  // namespace kvg
