#include "sizing/parts_sizing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sizing/failure_text.h"
#include "sizing/ideal_sizing.h"
#include "sizing/number_text.h"

namespace kvg {
namespace {

PartsSizing Sized(const PartsOutcome& outcome) {
  if (const auto* trouble = std::get_if<PartsTrouble>(&outcome)) ADD_FAILURE() << trouble->explanation;
  const auto* parts = std::get_if<PartsSizing>(&outcome);
  return parts ? *parts : PartsSizing{};
}

const PartCandidate* Find(const PartsSizing& parts, std::string_view series, Side side) {
  for (const auto& c : parts.Candidates) {
    if (c.Series == series && c.Side == side) return &c;
  }
  return nullptr;
}

struct CandidateCase {
  const char* current;
  const char* capacity;
  const char* series;
  Side side;
  double resistor;
  const char* preScaler;
  double maxCurrent, chargeLsb, fullScaleAcr;
  std::optional<double> share;
  double deviation, power, sense;
  std::optional<double> rating;
  bool breaksCurrent, breaksRegister;
};

TEST(SizeParts, SizesEachCandidateAsTheResistorAndPreScalerCommandDoes) {
  const CandidateCase cases[] = {
      // capacity-limited 278.53: below fits; above breaks the register
      {"100", "1000", "E24", Side::Below, 270, "128", 185.19, 15.741, 1031.59, 96.94, -3.06, 2.7, 27, 0.05, false, false},
      {"100", "1000", "E24", Side::Above, 300, "128", 166.67, 14.167, 928.43, 100, 7.71, 3, 30, 0.05, false, true},
      {"100", "1000", "E96", Side::Below, 274, "128", 182.48, 15.511, 1016.53, 98.37, -1.63, 2.74, 27.4, 0.05, false, false},
      {"100", "1000", "E192", Side::Above, 280, "128", 178.57, 15.179, 994.74, 100, 0.53, 2.8, 28, 0.05, false, true},
      // current-limited 166.67: above breaks the current; M = 64 already holds 500 mAh
      {"300", "500", "E24", Side::Above, 180, "64", 277.78, 11.806, 773.69, 64.63, 8, 16.2, 54, 0.05, true, false},
      {"300", "500", "E24", Side::Below, 160, "64", 312.5, 13.281, 870.4, 57.44, -4, 14.4, 48, 0.05, false, false},
      // 5.6 h: both limits close together, so the part above breaks both
      {"100", "560", "E24", Side::Above, 510, "128", 98.04, 8.333, 546.13, 100, 2.54, 5.1, 51, 0.05, true, true},
      // exactly a decade's edge: below is the ideal itself
      {"500", "100", "E24", Side::Below, 100, "8", 500, 2.656, 174.08, 57.44, 0, 25, 50, 0.05, false, false},
      {"500", "100", "E24", Side::Above, 110, "8", 454.55, 2.415, 158.25, 63.19, 10, 27.5, 55, 0.0625, true, false},
      {"50", "100", "E24", Side::Below, 1000, "64", 50, 2.125, 139.26, 71.81, 0, 2.5, 50, 0.05, false, false},
      {"50", "100", "E24", Side::Above, 1100, "64", 45.45, 1.932, 126.6, 78.99, 10, 2.75, 55, 0.05, true, false},
      // ratings at their edges: 2 x 250 mW is 0.5 W; 2 x 2500 mW is 5 W; 2 x 2952 mW has none
      {"5000", "1000", "E24", Side::Below, 10, "8", 5000, 26.563, 1740.8, 57.44, 0, 250, 50, 0.5, false, false},
      {"50000", "1000", "E24", Side::Below, 1, "1", 50000, 33.203, 2176, 45.96, 0, 2500, 50, 5, false, false},
      {"60000", "1000", "E24", Side::Below, 0.82, "1", 60975.61, 40.492, 2653.66, 37.68, -1.2, 2952, 49.2, std::nullopt, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.current) + " mA, " + c.capacity + " mAh, " + c.series + " " +
                 std::string(SideName(c.side)));
    const PartsSizing parts = Sized(SizeParts({.Current = c.current, .Capacity = c.capacity}));
    const PartCandidate* found = Find(parts, c.series, c.side);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->Resistor, c.resistor);
    EXPECT_EQ(found->PreScalerText, c.preScaler);
    EXPECT_EQ(found->MaxCurrent, c.maxCurrent);
    EXPECT_EQ(found->ChargeLsb, c.chargeLsb);
    EXPECT_EQ(found->FullScaleAcr, c.fullScaleAcr);
    EXPECT_EQ(found->CapacityShare, c.share);
    EXPECT_EQ(found->Deviation, c.deviation);
    EXPECT_EQ(found->Power, c.power);
    EXPECT_EQ(found->PeakPower, c.power);  // no peak given: the maximum current
    EXPECT_EQ(found->SenseVoltage, c.sense);
    EXPECT_EQ(found->Rating, c.rating);
    EXPECT_EQ(found->BreaksCurrent, c.breaksCurrent);
    EXPECT_EQ(found->BreaksRegister, c.breaksRegister);
    EXPECT_EQ(found->Fits(), !c.breaksCurrent && !c.breaksRegister);
  }
}

TEST(SizeParts, GivesEverySeriesBelowAndAboveThenTheStock) {
  const PartsSizing all = Sized(SizeParts({.Current = "100", .Capacity = "1000", .Stock = "250,300"}));
  EXPECT_EQ(all.IdealResistor, 278.53);
  std::vector<std::string> order;
  for (const auto& c : all.Candidates) order.push_back(std::string(c.Series) + " " + std::string(SideName(c.Side)) + " " + NumberText(c.Resistor));
  EXPECT_EQ(order, (std::vector<std::string>{"E24 below 270", "E24 above 300", "E48 below 274", "E48 above 287",
                                             "E96 below 274", "E96 above 280", "E192 below 277", "E192 above 280",
                                             "stock below 250", "stock above 300"}));
  EXPECT_TRUE(all.Missing.empty());

  const PartsSizing one = Sized(SizeParts({.Current = "100", .Capacity = "1000", .OnlySeries = Series::E96}));
  ASSERT_EQ(one.Candidates.size(), 2u);
  EXPECT_EQ(one.Candidates[0].Series, "E96");
}

TEST(SizeParts, AStockWithNothingBelowHasOnlyItsAboveCandidate) {
  const PartsSizing parts =
      Sized(SizeParts({.Current = "100", .Capacity = "1000", .Stock = " 330, 300mOhm,,", .OnlySeries = Series::E24}));
  ASSERT_EQ(parts.Candidates.size(), 3u);
  EXPECT_EQ(parts.Candidates[2].Series, kStockName);
  EXPECT_EQ(parts.Candidates[2].Side, Side::Above);
  EXPECT_EQ(parts.Candidates[2].Resistor, 300);
  ASSERT_EQ(parts.Missing.size(), 1u);
  EXPECT_EQ(parts.Missing[0].Series, kStockName);
  EXPECT_EQ(parts.Missing[0].Side, Side::Below);
}

TEST(SizeParts, APeakCurrentMovesOnlyThePeakFigures) {
  const PartsSizing parts =
      Sized(SizeParts({.Current = "100", .Capacity = "1000", .Peak = "180", .OnlySeries = Series::E24}));
  const PartCandidate& below = parts.Candidates[0];
  EXPECT_EQ(below.Power, 2.7);
  EXPECT_EQ(below.PeakPower, 8.748);   // 180^2 x 270 / 10^6
  EXPECT_EQ(below.SenseVoltage, 48.6);  // under the 50 mV full scale
  EXPECT_EQ(below.Rating, 0.05);
  EXPECT_TRUE(below.Fits());
}

struct BudgetCase {
  PartsRequest request;
  double drift, worstCase, rss, chargeError;
};

TEST(SizeParts, TheAccuracyBudget) {
  const BudgetCase cases[] = {
      {{.Current = "100", .Capacity = "1000"}, 0.225, 1.225, 1.025, 12.25},  // 1 %, 50 ppm/C, -20 to 60 C
      {{.Current = "100", .Capacity = "1000", .Tolerance = "0.5", .Tcr = "100", .Tmin = "-40", .Tmax = "85"},
       0.65, 1.15, 0.82, 11.5},  // 85 C is the farther end: 60 from 25
      {{.Current = "100", .Capacity = "2000", .Tolerance = "0", .Tcr = "0"}, 0, 0, 0, 0},
      {{.Current = "100", .Capacity = "1000", .Tmin = "30", .Tmax = "30"}, 0.025, 1.025, 1, 10.25},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.request.Tolerance) + " %, " + std::string(c.request.Tcr) + " ppm/C");
    const AccuracyBudget budget = Sized(SizeParts(c.request)).Accuracy;
    EXPECT_EQ(budget.Tolerance, ReadNumber(c.request.Tolerance));
    EXPECT_EQ(budget.Tcr, ReadNumber(c.request.Tcr));
    EXPECT_EQ(budget.Drift, c.drift);
    EXPECT_EQ(budget.WorstCase, c.worstCase);
    EXPECT_EQ(budget.Rss, c.rss);
    EXPECT_EQ(budget.ChargeError, c.chargeError);
  }
}

TEST(SizeParts, FailsAsTheIdealSizingDoesWithItsExplanation) {
  for (const auto& [current, capacity] : {std::pair{"0.0", "1000"}, {"1e999", "1000"}, {"100", "1e999"},
                                          {"100000000", "1000"}}) {
    SCOPED_TRACE(std::string(current) + " mA, " + capacity + " mAh");
    const PartsOutcome outcome = SizeParts({.Current = current, .Capacity = capacity});
    const auto* trouble = std::get_if<PartsTrouble>(&outcome);
    ASSERT_NE(trouble, nullptr);
    EXPECT_EQ(trouble->kind, PartsTrouble::Kind::Failed);
    EXPECT_EQ(trouble->explanation, ExplainIdealFailure(SizeIdealProgress(current, capacity), current, capacity));
    EXPECT_FALSE(trouble->explanation.empty());
  }
}

struct TroubleCase {
  PartsRequest request;
  PartsTrouble::Kind kind;
  const char* explanation;
};

TEST(SizeParts, RefusesGuardedAndBadInputsAndFiguresBeyondRange) {
  using Kind = PartsTrouble::Kind;
  const TroubleCase cases[] = {
      {{.Current = "", .Capacity = "1000"}, Kind::Guarded, ""},
      {{.Current = "100", .Capacity = "0"}, Kind::Guarded, ""},
      {{.Current = "100", .Capacity = "1000", .Peak = "abc"}, Kind::BadInput,
       "A peak current of \"abc\" mA is not a number. Enter a number."},
      {{.Current = "100", .Capacity = "1000", .Tolerance = "-1"}, Kind::BadInput,
       "A tolerance of -1 % is below 0. Enter 0 or more."},
      {{.Current = "100", .Capacity = "1000", .Tcr = "1e999"}, Kind::BadInput,
       "A temperature coefficient of \"1e999\" ppm/C is too large to compute with. Enter a smaller one."},
      {{.Current = "100", .Capacity = "1000", .Tmin = "70"}, Kind::BadInput,
       "The lowest temperature, 70 C, is above the highest, 60 C. Enter the range from its lowest to its highest."},
      {{.Current = "100", .Capacity = "1000", .Stock = "250,x"}, Kind::BadInput,
       "A stock value of \"x\" mOhm is not a number. Enter a number."},
      {{.Current = "100", .Capacity = "1000", .Stock = "-250"}, Kind::BadInput,
       "A stock value of \"-250\" mOhm is no resistor. Enter values above 0."},
      {{.Current = "-100", .Capacity = "1000"}, Kind::Failed,
       "The ideal sense resistor is -500 mOhm, which no part has. Enter a maximum current above 0."},
      {{.Current = "100", .Capacity = "1000", .Peak = "1e200"}, Kind::Failed,
       "A peak current of 1e200 mA is too large to give the power in its resistor. Enter a smaller peak current."},
      {{.Current = "100", .Capacity = "1000", .Tcr = "1e307", .Tmax = "1e300"}, Kind::Failed,
       "A tolerance of 1 % with a temperature coefficient of 1E+307 ppm/C is too large to give a charge error. "
       "Enter smaller ones."},
      {{.Current = "100", .Capacity = "1000", .Stock = "1e-320"}, Kind::Failed,
       "A sense resistor of 1E-320 mOhm is too close to 0 to give a maximum current. Enter a larger "
       "resistor."},
      // A part whose maximum current would show as 0 mA gives no row of zeros.
      {{.Current = "0.001", .Capacity = "0.001"}, Kind::Failed,
       "A maximum current of 0.001 mA asks for a sense resistor of 47000000 mOhm, whose maximum current rounds to "
       "0 mA. Enter a larger current."},
      {{.Current = "100", .Capacity = "1000", .Stock = "1e308"}, Kind::Failed,
       "A sense resistor of 1E+308 mOhm is too large: its maximum current rounds to 0 mA. Enter a smaller "
       "resistor."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.explanation);
    const PartsOutcome outcome = SizeParts(c.request);
    const auto* trouble = std::get_if<PartsTrouble>(&outcome);
    ASSERT_NE(trouble, nullptr);
    EXPECT_EQ(trouble->kind, c.kind);
    EXPECT_EQ(trouble->explanation, c.explanation);
  }
}

}  // namespace
}  // namespace kvg
