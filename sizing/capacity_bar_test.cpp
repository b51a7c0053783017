/*
 * Checks the width on a span from 720 to 10680, 9960 units long, for capacities inside and beyond
 * the register, and the inputs that must fail.
 */
#include "sizing/capacity_bar.h"

#include <gtest/gtest.h>

#include <limits>

namespace kvg {
namespace {

struct BarCase {
  double acr;
  double capacity;
  double width;
};

TEST(CapacityBarWidth, SpansTheShareOfTheRegisterTheCapacityFills) {
  // The widths repeat the code's order, span x capacity before the division, so that exact
  // comparison holds.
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
    const auto width = CapacityBarWidth(c.acr, c.capacity, 720, 10680);
    ASSERT_TRUE(width) << c.acr << " / " << c.capacity;
    EXPECT_EQ(*width, c.width) << c.acr << " / " << c.capacity;
  }
  EXPECT_NEAR(*CapacityBarWidth(174.08, 100, 720, 10680), 5721.51, 0.005);
  EXPECT_NEAR(*CapacityBarWidth(557.06, 550, 720, 10680), 9833.77, 0.005);
}

TEST(CapacityBarWidth, FailsOnAnEmptyRegisterOrAnInfiniteCapacity) {
  // In turn: 0 / 0, a negative number over 0, an infinite capacity, which must fail before the
  // whole-span branch takes it, and a headroom of 2e308, past the double range.
  for (const auto& [acr, capacity] : {std::pair{0.0, 0.0}, {0.0, -5.0}, {4.35, std::numeric_limits<double>::infinity()}, {1e308, -1e308}}) {
    const auto width = CapacityBarWidth(acr, capacity, 720, 10680);
    ASSERT_FALSE(width) << acr << " / " << capacity;
    EXPECT_EQ(width.failure(), Failure::BarWidth);
  }
}

}  // namespace
}  // namespace kvg
