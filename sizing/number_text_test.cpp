#include "sizing/number_text.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <locale>
#include <random>
#include <string>

#include "sizing/finite.h"
#include "sizing/patterns.h"

namespace kvg {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

struct ReadCase {
  const char* text;
  double value;
  std::size_t end;  // where the leading number stopped
};

TEST(ReadNumber, ReadsTheLeadingNumberAndStopsWhereItEnds) {
  const ReadCase cases[] = {
      {"100", 100, 3},
      {"  42", 42, 4},
      {"\t7", 7, 2},
      {"-3.5", -3.5, 4},
      {"+7", 7, 2},
      {"12.5mA", 12.5, 4},        // stops before the unit
      {"1,5", 1, 1},              // "," is no decimal point
      {".5", 0.5, 2},
      {"5.", 5, 2},
      {"1e3", 1000, 3},
      {"1E+3", 1000, 4},
      {"2.5e-1x", 0.25, 6},
      {"1e", 1, 1},               // a marker without a digit is not part of it
      {"1e+", 1, 1},
      {"3.e2", 300, 4},
      {"1.2.3", 1.2, 3},          // one point only
      {"1 000", 1, 1},            // no blanks inside a number
      {"0x1A", 0, 1},             // no radix prefixes
      {"-0", 0, 2},
      {"abc", 0, 0},
      {"", 0, 0},
      {"-", 0, 0},
      {".", 0, 0},
      {"+-5", 0, 0},
      {"- 5", 0, 0},
      {"e5", 0, 0},
      {".e5", 0, 0},
      {" ", 0, 0},
      {"inf", 0, 0},
      {"nan", 0, 0},
      {"\xc2\xa0" "5", 0, 0},     // a no-break space is not a blank
      {"1e999", kInf, 5},         // beyond the double range
      {"-1e999", -kInf, 6},
      {"1e-999", 0, 6},
      {"4.9e-324", 4.9e-324, 8},  // the smallest denormal still reads
      {"0.000e999999999999999999", 0, 24},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("text: \"") + c.text + "\"");
    const ScannedNumber scanned = ScanNumber(c.text);
    EXPECT_EQ(scanned.value, c.value);
    EXPECT_EQ(scanned.end, c.end);
    EXPECT_EQ(ReadNumber(c.text), c.value);
  }
}

TEST(ReadNumber, ReadsVeryLongDigitStringsExactly) {
  const std::string ones(1 << 20, '1');
  EXPECT_EQ(ReadNumber(ones), kInf);
  const std::string fraction = "0." + std::string(100000, '0') + "5";
  EXPECT_EQ(ReadNumber(fraction), 0);
  const std::string longOne = "1." + std::string(5000, '0') + "1mA";
  EXPECT_EQ(ReadNumber(longOne), 1);
  EXPECT_EQ(ScanNumber(longOne).end, longOne.size() - 2);
}

struct RoundCase {
  double value;
  std::string_view pattern;
  double rounded;
};

TEST(RoundByPattern, RoundsToThePatternsDecimals) {
  const RoundCase cases[] = {
      {11.1111, pattern::kResistor, 11.11},
      {3.4567, pattern::kTwoDecimals, 3.46},
      {0.06486, pattern::kChargeLsb, 0.065},
      {12345.678, pattern::kResistor, 12345.68},  // the whole part is written in full
      {5, pattern::kChargeLsb, 5},
      {-2.344, pattern::kTwoDecimals, -2.34},
      {278.528, pattern::kResistor, 278.53},
      {0.125, pattern::kTwoDecimals, 0.13},    // ties go away from zero
      {-0.125, pattern::kTwoDecimals, -0.13},
      {2.675, pattern::kTwoDecimals, 2.68},    // as seen, though the double lies below
      {1.0005, pattern::kChargeLsb, 1.001},
      {0.0049999, pattern::kTwoDecimals, 0},
      {0.005, pattern::kTwoDecimals, 0.01},    // the first kept place itself rounds up
      {0.0004, pattern::kChargeLsb, 0},
      {9.999, pattern::kTwoDecimals, 10},      // the carry adds a digit
      {-99.995, pattern::kTwoDecimals, -100},
      {1e300, pattern::kTwoDecimals, 1e300},
      {4.9e-324, pattern::kChargeLsb, 0},
      {123.456, "0", 123},
      {2.5, "#0", 3},
      {0.5, "0.0####", 0.5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.value << " by " << c.pattern);
    EXPECT_EQ(RoundByPattern(c.value, c.pattern), c.rounded);
  }
}

// Away from ties the rounding must agree with rounding the double's exact
// binary value, which printf does with a given precision.
TEST(RoundByPattern, AgreesWithExactRoundingAwayFromTies) {
  std::mt19937_64 random(7);
  std::uniform_real_distribution<double> exponent(-5, 16);
  std::uniform_int_distribution<int> decimalsOf(0, 3);
  char buffer[400];
  for (int i = 0; i < 300000; ++i) {
    const double x = std::pow(10.0, exponent(random)) * (i % 2 ? -1 : 1);
    const int decimals = decimalsOf(random);
    const std::string pattern = decimals ? "###0." + std::string(static_cast<std::size_t>(decimals), '0') : "0";
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, x);
    double exact = std::strtod(buffer, nullptr);
    if (exact == 0) exact = 0;  // -0 shows as 0
    const double rounded = RoundByPattern(x, pattern);
    if (rounded != exact) {
      const double scaled = std::fabs(x) * std::pow(10.0, decimals);
      ASSERT_LT(std::fabs(scaled - std::floor(scaled) - 0.5), scaled * 1e-14) << x << " by " << pattern;
    }
  }
}

TEST(RoundByPattern, NegativeValuesRoundingToZeroGivePlusZero) {
  for (const double v : {-0.001, -0.0049, -0.0, -1e-300}) {
    const double r = RoundByPattern(v, pattern::kTwoDecimals);
    EXPECT_EQ(r, 0);
    EXPECT_FALSE(std::signbit(r)) << v;
    EXPECT_EQ(NumberText(r), "0");
  }
}

TEST(NumberText, WritesThePlainShortestDecimal) {
  const std::pair<double, const char*> cases[] = {
      {0, "0"},
      {-0.0, "0"},
      {-2.34, "-2.34"},
      {229.78, "229.78"},
      {0.5, "0.5"},
      {12.5, "12.5"},
      {128, "128"},
      {0.085, "0.085"},
      {11.11, "11.11"},
      {999.99, "999.99"},
      {278.53, "278.53"},
      {27852.8, "27852.8"},
      {1e-6, "0.000001"},
      {999999999999999.9, "999999999999999.9"},  // the largest plain magnitudes
      {1e15, "1E+15"},                            // from here an exponent form
      {5e24, "5E+24"},
      {-1.25e300, "-1.25E+300"},
      {1e-7, "1E-07"},
  };
  for (const auto& [value, text] : cases) {
    EXPECT_EQ(NumberText(value), text) << value;
  }
}

// Each of the three patterns over random doubles of every magnitude: what
// is shown is read back as exactly the number the later steps compute with.
TEST(NumberText, ReadsBackAsTheRoundedValue) {
  std::mt19937_64 random(20261231);
  std::uniform_int_distribution<std::uint64_t> bits;
  std::uniform_real_distribution<double> exponent(-12, 20);
  const std::string_view patterns[] = {pattern::kResistor, pattern::kTwoDecimals, pattern::kChargeLsb};
  for (int i = 0; i < 200000; ++i) {
    double x;
    if (i % 2 == 0) {
      const std::uint64_t b = bits(random);
      std::memcpy(&x, &b, sizeof x);
      if (!std::isfinite(x)) continue;
    } else {
      x = std::pow(10.0, exponent(random)) * (i % 4 == 1 ? 1 : -1);
    }
    for (const auto p : patterns) {
      const double r = RoundByPattern(x, p);
      ASSERT_TRUE(std::isfinite(r)) << x;
      const std::string text = NumberText(r);
      ASSERT_EQ(ReadNumber(text), r) << x << " by " << p << " shown as " << text;
      ASSERT_EQ(text.find_first_not_of("0123456789.-E+"), std::string::npos) << text;
    }
  }
}

TEST(IsEmptyOrZeroText, ComparesWholeTextsWithoutReadingNumbers) {
  EXPECT_TRUE(IsEmptyOrZeroText(""));
  EXPECT_TRUE(IsEmptyOrZeroText("0"));
  for (const char* text : {" ", " 0", "0.0", "00", "0 ", "-0", "abc", "O"}) EXPECT_FALSE(IsEmptyOrZeroText(text)) << text;
  EXPECT_FALSE(IsEmptyOrZeroText(std::string_view("0\0", 2)));  // an embedded NUL is no end of text
}

TEST(Finite, DivisionByZeroFailsUnderflowDoesNot) {
  const double zero = 0;
  EXPECT_FALSE(Finite(50 / zero));
  EXPECT_FALSE(Finite(zero / zero));
  const double tiny = 1e-300 / 1e10;
  EXPECT_TRUE(Finite(tiny));
  EXPECT_GT(tiny, 0);  // a denormal, not a failure
  EXPECT_FALSE(Finite(50 / kInf, kInf));  // a finite value from an infinite operand
}

// The program must read and write "." whatever decimal point the user's
// locale uses.
// Puts back the C and C++ locales of the process when the test ends, failed or not.
class LocaleRestorer {
 public:
  LocaleRestorer() : c_(std::setlocale(LC_ALL, nullptr)), cpp_(std::locale()) {}
  ~LocaleRestorer() {
    std::locale::global(cpp_);
    std::setlocale(LC_ALL, c_.c_str());
  }
  LocaleRestorer(const LocaleRestorer&) = delete;
  LocaleRestorer& operator=(const LocaleRestorer&) = delete;

 private:
  std::string c_;
  std::locale cpp_;
};

TEST(NumberTextLocale, IgnoresACommaDecimalLocale) {
  const LocaleRestorer restorer;
  const char* found = nullptr;
  // Some C libraries accept every locale name and keep "." all the same.
  for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "nl_NL.UTF-8"}) {
    if (std::setlocale(LC_ALL, name) && std::strcmp(std::localeconv()->decimal_point, ",") == 0) {
      found = name;
      break;
    }
  }
  if (!found) GTEST_SKIP() << "no comma-decimal locale installed (CI generates de_DE.UTF-8)";
  std::locale::global(std::locale(found));

  EXPECT_EQ(ReadNumber("1.5"), 1.5);
  EXPECT_EQ(ReadNumber("1,5"), 1);
  EXPECT_EQ(RoundByPattern(3.4567, pattern::kTwoDecimals), 3.46);
  EXPECT_EQ(NumberText(229.78), "229.78");
  EXPECT_EQ(NumberText(5e24), "5E+24");
}

}  // namespace
}  // namespace kvg
