#include "sizing/register_share.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <utility>

namespace kvg {
namespace {

// A double's bits, so -0 and 0 differ (the WebAssembly build's libc++ has no std::bit_cast).
std::uint64_t Bits(double value) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

// The window's scale runs from 720 to 10680 twips.
constexpr double kSpan = 10680.0f - 720.0f;

Outcome<double> Bar(double acr, double capacity) {
  const auto share = ShareOfRegister(acr, capacity);
  if (!share) return share.failure();
  return share->Of(kSpan);
}

struct BarCase {
  double acr;
  double capacity;
  double width;
};

TEST(RegisterShare, SpansTheShareOfTheRegisterTheCapacityFills) {
  const BarCase cases[] = {
      {174.08, 100, 9960 * 100 / 174.08},
      {557.06, 550, 9960 * 550 / 557.06},
      {550, 550, 9960},       // no headroom still takes the proportional branch
      {999.99, 1000, 9960},   // beyond the register: the whole span
      {4.35, 0, 0},
      {-4.35, 1000, 9960},
      {4.35, -1000, 9960 * -1000 / 4.35},  // not clamped
  };
  for (const auto& c : cases) {
    const auto width = Bar(c.acr, c.capacity);
    ASSERT_TRUE(width) << c.acr << " / " << c.capacity;
    EXPECT_EQ(*width, c.width) << c.acr << " / " << c.capacity;
  }
  EXPECT_NEAR(*Bar(174.08, 100), 5721.51, 0.005);
  EXPECT_NEAR(*Bar(557.06, 550), 9833.77, 0.005);
  EXPECT_NEAR(*ShareOfRegister(174.08, 100)->Percent(), 57.44, 0.005);
  EXPECT_TRUE(ShareOfRegister(999.99, 1000)->Whole());
  EXPECT_FALSE(ShareOfRegister(550, 550)->Whole());
}

TEST(RegisterShare, FailsOnAnEmptyRegisterOrAnInfiniteCapacity) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  for (const auto& [acr, capacity] : {std::pair{0.0, 0.0}, {0.0, -5.0}, {4.35, kInf}, {1e308, -1e308}}) {
    const auto share = ShareOfRegister(acr, capacity);
    ASSERT_FALSE(share) << acr << " / " << capacity;
    EXPECT_EQ(share.failure(), Failure::BarWidth);
  }
  // A share may hold while a span's figure leaves the range.
  const auto share = ShareOfRegister(-1, -1e306);
  ASSERT_TRUE(share);
  EXPECT_TRUE(share->Percent());
  ASSERT_FALSE(share->Of(kSpan));
  EXPECT_EQ(share->Of(kSpan).failure(), Failure::BarWidth);
  EXPECT_FALSE(share->Of(kInf));
}

// The bar is ((X2 - X1) x C) / A narrowed to float and kvgsize prints
// 100 x C / A rounded; the share must give both to the bit, and fail where
// that formula gives no finite figure.
TEST(RegisterShare, GivesTheBarAndThePercentageAsTheirFormulaToTheBit) {
  std::mt19937_64 random(3320);
  std::uniform_real_distribution<double> mantissa(-10, 10);
  std::uniform_int_distribution<int> exponent(-320, 308);
  std::uniform_int_distribution<int> kind(0, 3);
  const auto draw = [&] {
    switch (kind(random)) {
      case 0: return mantissa(random) * std::pow(10.0, exponent(random) / 20);  // everyday sizes
      case 1: return mantissa(random) * std::pow(10.0, exponent(random));       // the whole range
      case 2: return std::round(mantissa(random) * 1e5) / 100;                  // two decimals, as shown
      default: return 0.0;
    }
  };
  int proportional = 0;
  for (int i = 0; i < 200000; ++i) {
    const double acr = draw();
    double capacity = draw();
    if (i % 5 == 0) capacity = std::nextafter(acr, i % 10 == 0 ? -1e308 : 1e308);  // at the register's edge
    const auto share = ShareOfRegister(acr, capacity);
    for (const double span : {kSpan, 100.0}) {
      const double headroom = acr - capacity;
      const double formula = headroom < 0 ? span : (span * capacity) / acr;
      const bool fails = !std::isfinite(headroom) || !std::isfinite(formula);
      const Outcome<double> figure = share ? share->Of(span) : Outcome<double>(share.failure());
      ASSERT_EQ(static_cast<bool>(figure), !fails) << acr << " / " << capacity << " over " << span;
      if (fails) continue;
      ASSERT_EQ(Bits(*figure), Bits(formula))
          << acr << " / " << capacity << " over " << span;
      ASSERT_EQ(static_cast<float>(*figure), static_cast<float>(formula));
      proportional += headroom >= 0;
    }
    if (share && share->Percent()) {
      ASSERT_EQ(*share->Percent(), *share->Of(100));
    }
  }
  EXPECT_GT(proportional, 50000);  // the sweep reaches the division, not only the whole span
}

}  // namespace
}  // namespace kvg
