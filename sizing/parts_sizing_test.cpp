/*
 * Exercises SizeParts from request text to finished candidates, checking resistors, margins,
 * budgets, faults and the recommendation against figures worked out by hand. Most tests are
 * tables: a row holds a request and the expected figures, and one loop sizes the request and
 * compares. Where a clean result is expected, the outcome passes through Sized, which turns a
 * refusal or a fault into a test failure; the tests about refusals and faults read the outcome
 * directly. Find and Checks then pick out one candidate and name the checks it breaks. No state is
 * shared between tests, so they can run in any order.
 */
#include "sizing/parts_sizing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "sizing/failure_text.h"
#include "sizing/ideal_sizing.h"
#include "sizing/number_text.h"

namespace kvg {
namespace {

// Unwraps an outcome that is expected to be clean. A refused sizing is reported and replaced by an
// empty PartsSizing, so the caller carries on with no candidates. Faults are reported too, but the
// sizing is still returned, since a fault blanks part of the result and not the whole. Don't use
// it in a test that expects a fault, because the fault itself would fail that test.
PartsSizing Sized(const PartsOutcome& outcome) {
  if (!outcome) {
    ADD_FAILURE() << outcome.error().explanation;
    return {};
  }
  for (const PartsError& fault : outcome->Faults) ADD_FAILURE() << fault.explanation;
  return *outcome;
}

// The checks a candidate breaks, by name; "?" when it has no verdict.
std::vector<std::string> Checks(const PartCandidate& c) {
  // An empty list means the candidate fits, so a missing verdict needs a value of its own;
  // otherwise a candidate that was never judged would compare equal to one that passed.
  if (!c.Breaks) return {"?"};
  std::vector<std::string> names;
  for (const Break& b : *c.Breaks) names.emplace_back(CheckName(b.check));
  return names;
}

// The pointer returned points into the caller's PartsSizing, so that object must be a named
// variable that outlives it. It is null when the series has no part on that side, and callers
// assert on that before reading it.
const PartCandidate* Find(const PartsSizing& parts, std::string_view series, Side side) {
  for (const auto& c : parts.Candidates) {
    if (c.Series == series && c.Side == side) return &c;
  }
  return nullptr;
}

// One row of expected figures: currents in mA, resistors in mOhm, power in mW, sense voltage in
// mV, rating in W, share and deviation in percent. An empty rating means that no rating is large
// enough, and empty breaks mean that the candidate must fit.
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
  std::vector<std::string> breaks;
};

// The first row traced: 50 mV across 270 mOhm is 185.19 mA; the register holds 65536 steps of
// 15.741 uAh, about 1031.59 mAh; 1000 of that is a 96.94 % share; 270 is 3.06 % below 278.53; 100
// mA gives 2.7 mW and 27 mV; and twice 2.7 mW stays within 0.05 W. The share stops at 100 when the
// capacity exceeds the register, as in the row for 300.
TEST(SizeParts, SizesEachCandidateAsTheResistorAndPreScalerCommandDoes) {
  using V = std::vector<std::string>;
  const V none, current{"current"}, reg{"register"}, both{"current", "register"};
  const CandidateCase cases[] = {
      // capacity-limited 278.53: below fits; above breaks the register
      {"100", "1000", "E24", Side::Below, 270, "128", 185.19, 15.741, 1031.59, 96.94, -3.06, 2.7, 27, 0.05, none},
      {"100", "1000", "E24", Side::Above, 300, "128", 166.67, 14.167, 928.43, 100, 7.71, 3, 30, 0.05, reg},
      {"100", "1000", "E96", Side::Below, 274, "128", 182.48, 15.511, 1016.53, 98.37, -1.63, 2.74, 27.4, 0.05, none},
      {"100", "1000", "E192", Side::Above, 280, "128", 178.57, 15.179, 994.74, 100, 0.53, 2.8, 28, 0.05, reg},
      // E192 277 holds the capacity, but with 0.55 % of register margin for a 1.225 % worst case
      {"100", "1000", "E192", Side::Below, 277, "128", 180.51, 15.343, 1005.52, 99.45, -0.55, 2.77, 27.7, 0.05, reg},
      // current-limited 166.67: above breaks the current; M = 64 already holds 500 mAh with margin
      {"300", "500", "E24", Side::Above, 180, "64", 277.78, 11.806, 773.69, 64.63, 8, 16.2, 54, 0.05, current},
      {"300", "500", "E24", Side::Below, 160, "64", 312.5, 13.281, 870.4, 57.44, -4, 14.4, 48, 0.05, none},
      // 5.6 h: both limits close together, so the part above breaks both
      {"100", "560", "E24", Side::Above, 510, "128", 98.04, 8.333, 546.13, 100, 2.54, 5.1, 51, 0.05, both},
      // exactly a decade's edge: below is the ideal itself, which keeps no current margin
      {"500", "100", "E24", Side::Below, 100, "8", 500, 2.656, 174.08, 57.44, 0, 25, 50, 0.05, current},
      {"500", "100", "E24", Side::Above, 110, "8", 454.55, 2.415, 158.25, 63.19, 10, 27.5, 55, 0.0625, current},
      {"50", "100", "E24", Side::Below, 1000, "64", 50, 2.125, 139.26, 71.81, 0, 2.5, 50, 0.05, current},
      {"50", "100", "E24", Side::Above, 1100, "64", 45.45, 1.932, 126.6, 78.99, 10, 2.75, 55, 0.05, current},
      // ratings at their edges: 2 x 250 mW is 0.5 W; 2 x 2500 mW is 5 W; 2 x 2952 mW has none
      {"5000", "1000", "E24", Side::Below, 10, "8", 5000, 26.563, 1740.8, 57.44, 0, 250, 50, 0.5, current},
      {"50000", "1000", "E24", Side::Below, 1, "1", 50000, 33.203, 2176, 45.96, 0, 2500, 50, 5, current},
      // the exact ideal is 0.83333, so 0.82 lies 1.6 % below it (1.2 % from the rounded 0.83)
      {"60000", "1000", "E24", Side::Below, 0.82, "1", 60975.61, 40.492, 2653.66, 37.68, -1.6, 2952, 49.2, std::nullopt, none},
  };
  for (const auto& c : cases) {
    // Names the row in the failure message, as the checks below sit in one loop and would
    // otherwise not tell which case broke.
    SCOPED_TRACE(std::string(c.current) + " mA, " + c.capacity + " mAh, " + c.series + " " +
                 std::string(SideName(c.side)));
    const PartsSizing parts = Sized(SizeParts({.Current = c.current, .Capacity = c.capacity}));
    const PartCandidate* found = Find(parts, c.series, c.side);
    // A fatal assert, because the lines after it read through the pointer. It ends the whole test,
    // so later rows don't run.
    ASSERT_NE(found, nullptr);
    // Exact comparison of doubles works here because the sizing rounds its figures: 185.19 is
    // expected, not 185.185185. A change in the number of decimals therefore fails these rows.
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
    EXPECT_EQ(Checks(*found), c.breaks);
    // Fits() may hold no answer, and an empty answer equals neither true nor false, so this line
    // also fails when the verdict is missing.
    EXPECT_EQ(found->Fits(), c.breaks.empty());
  }
}

// The order matters to callers that index Candidates: series from E24 to E192, below before above,
// stock last. Parts shared by two series are not merged, so 274 is listed under both E48 and E96.
TEST(SizeParts, GivesEverySeriesBelowAndAboveThenTheStock) {
  const PartsSizing all = Sized(SizeParts({.Current = "100", .Capacity = "1000", .Stock = "250,300"}));
  EXPECT_EQ(all.IdealResistor, 278.53);
  std::vector<std::string> order;
  for (const auto& c : all.Candidates) order.push_back(std::string(c.Series) + " " + std::string(SideName(c.Side)) + " " + NumberText(c.Resistor));
  EXPECT_EQ(order, (std::vector<std::string>{"E24 below 270", "E24 above 300", "E48 below 274", "E48 above 287",
                                             "E96 below 274", "E96 above 280", "E192 below 277", "E192 above 280",
                                             "stock below 250", "stock above 300"}));
  EXPECT_TRUE(all.Missing.empty());

  // Restricting the series leaves its below and above parts, and an empty stock adds no candidates
  // and no Missing entries.
  const PartsSizing one = Sized(SizeParts({.Current = "100", .Capacity = "1000", .OnlySeries = Series::E96}));
  ASSERT_EQ(one.Candidates.size(), 2u);
  EXPECT_EQ(one.Candidates[0].Series, "E96");
}

TEST(SizeParts, AStockWithNothingBelowHasOnlyItsAboveCandidate) {
  // The stock text also covers loose input: spaces, a unit suffix and empty entries are accepted.
  // Both values lie above the ideal 278.53, so 300 is taken as the nearer one.
  const PartsSizing parts =
      Sized(SizeParts({.Current = "100", .Capacity = "1000", .Stock = " 330, 300mOhm,,", .OnlySeries = Series::E24}));
  // Two from E24 and one from the stock; the absent side is recorded in Missing rather than as a
  // blank candidate.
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
  // Still taken at the 100 mA maximum current, not at the peak.
  EXPECT_EQ(below.Power, 2.7);
  EXPECT_EQ(below.PeakPower, 8.748);   // 180^2 x 270 / 10^6
  EXPECT_EQ(below.SenseVoltage, 48.6);  // under the 50 mV full scale
  EXPECT_EQ(below.Rating, 0.05);
  // The full scale of 185.19 mA is 2.88 % above the 180 mA peak, more than the 1.225 % worst case,
  // so the peak check passes.
  EXPECT_EQ(below.Fits(), true);
}

// Expected budget of one request. Drift, worst case and rss are percentages; chargeError is the
// worst case applied to the capacity, in mAh.
struct BudgetCase {
  PartsRequest request;
  double drift, worstCase, rss, chargeError;
};

// Drift is the coefficient times the distance from 25 C to the farther end of the range, times
// 10^-4. The defaults give 50 x 45 x 10^-4 = 0.225, which adds to the 1 % tolerance as 1.225,
// combines as a root of squares to 1.025, and is 12.25 mAh of 1000. In the second row the -40 C
// end sets the drift: 65 x 100 x 10^-4 = 0.65.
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
    // The -1 values stand in for an absent budget, so the comparisons below fail cleanly instead
    // of reading an empty optional; no expected figure is negative.
    const AccuracyBudget budget = Sized(SizeParts(c.request)).Accuracy.value_or(AccuracyBudget{-1, -1, -1, -1, -1, -1});
    // Parsed from the request itself, so rows that leave the field out check against its default
    // without repeating it.
    EXPECT_EQ(budget.Tolerance, ReadNumber(c.request.Tolerance));
    EXPECT_EQ(budget.Tcr, ReadNumber(c.request.Tcr));
    EXPECT_EQ(budget.Drift, c.drift);
    EXPECT_EQ(budget.WorstCase, c.worstCase);
    EXPECT_EQ(budget.Rss, c.rss);
    EXPECT_EQ(budget.ChargeError, c.chargeError);
  }
}

TEST(SizeParts, FailsAsTheIdealSizingDoesWithItsExplanation) {
  // The first element is spelled as std::pair to give the list its type; the others take it from
  // there. A current of "0.0" fails with an explanation, unlike the capacity "0" in the next test,
  // which is guarded and has none.
  for (const auto& [current, capacity] : {std::pair{"0.0", "1000"}, {"1e999", "1000"}, {"100", "1e999"},
                                          {"100000000", "1000"}}) {
    SCOPED_TRACE(std::string(current) + " mA, " + capacity + " mAh");
    const PartsOutcome outcome = SizeParts({.Current = current, .Capacity = capacity});
    ASSERT_FALSE(outcome);
    EXPECT_EQ(outcome.error().kind, PartsError::Kind::Failed);
    // The expected text comes from running the ideal sizing on the same strings, so the wording
    // can change there without touching this test, but the two paths must stay in step.
    EXPECT_EQ(outcome.error().explanation,
              ExplainIdealFailure(SizeIdealProgress(current, capacity), current, capacity));
    // Without this, two empty explanations would count as a match.
    EXPECT_FALSE(outcome.error().explanation.empty());
  }
}

// Expected error: its kind, the input it blames, the text it echoes and its message. A null
// explanation leaves the message unchecked, which is different from "", which demands an empty
// one.
struct TroubleCase {
  PartsRequest request;
  PartsError::Kind kind;
  PartsInput input;
  const char* text;
  const char* explanation;
};

// The last row passes the ideal sizing and fails at the part: 50 mV across 47000000 mOhm is about
// 0.001 mA, which rounds to 0.
TEST(SizeParts, RefusesTheWholeSizingOnlyForTheCalculatorsInputs) {
  using Kind = PartsError::Kind;
  const TroubleCase cases[] = {
      {{.Current = "", .Capacity = "1000"}, Kind::Guarded, PartsInput::Current, "", ""},
      {{.Current = "100", .Capacity = "0"}, Kind::Guarded, PartsInput::Capacity, "0", ""},
      {{.Current = "-100", .Capacity = "1000"}, Kind::Failed, PartsInput::Current, "-100",
       "The ideal sense resistor is -500 mOhm, which no part has. Enter a maximum current above 0."},
      {{.Current = "100", .Capacity = "1e999"}, Kind::Failed, PartsInput::Capacity, "1e999", nullptr},
      // A series part whose maximum current would show as 0 mA gives no row of zeros.
      {{.Current = "0.001", .Capacity = "0.001"}, Kind::Failed, PartsInput::Current, "0.001",
       "A maximum current of 0.001 mA asks for a sense resistor of 47000000 mOhm, whose maximum current rounds to "
       "0 mA. Enter a larger current."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.request.Current) + " mA, " + std::string(c.request.Capacity) + " mAh");
    const PartsOutcome outcome = SizeParts(c.request);
    ASSERT_FALSE(outcome);
    EXPECT_EQ(outcome.error().kind, c.kind);
    EXPECT_EQ(outcome.error().input, c.input);
    EXPECT_EQ(outcome.error().text, c.text);
    if (c.explanation) {
      EXPECT_EQ(outcome.error().explanation, c.explanation);
    }
  }
}

// An input of the parts' own blanks only what hangs on it, and says so by name.
TEST(SizeParts, AnInputAtFaultBlanksOnlyWhatHangsOnIt) {
  using Kind = PartsError::Kind;
  // Several rows rely on the limits of double: the square of 1e200 overflows, and so does dividing
  // the full scale by 1e-320. The echoed text is the typed string for the request's own fields,
  // but a formatted number for a stock value, hence "1E-320" for "1e-320".
  const TroubleCase cases[] = {
      {{.Current = "100", .Capacity = "1000", .Peak = "abc"}, Kind::BadInput, PartsInput::Peak, "abc",
       "A peak current of \"abc\" mA is not a number. Enter a number."},
      {{.Current = "100", .Capacity = "1000", .Peak = "-100"}, Kind::BadInput, PartsInput::Peak, "-100",
       "A peak current of -100 mA is not above 0. Enter a peak current above 0."},
      {{.Current = "100", .Capacity = "1000", .Peak = "0"}, Kind::BadInput, PartsInput::Peak, "0",
       "A peak current of 0 mA is not above 0. Enter a peak current above 0."},
      {{.Current = "100", .Capacity = "1000", .Peak = "1e200"}, Kind::Failed, PartsInput::Peak, "1e200",
       "A peak current of 1e200 mA is too large to give the power in its resistor. Enter a smaller peak current."},
      {{.Current = "100", .Capacity = "1000", .Tolerance = "-1"}, Kind::BadInput, PartsInput::Tolerance, "-1",
       "A tolerance of -1 % is below 0. Enter 0 or more."},
      {{.Current = "100", .Capacity = "1000", .Tolerance = "x"}, Kind::BadInput, PartsInput::Tolerance, "x",
       "A tolerance of \"x\" % is not a number. Enter a number."},
      {{.Current = "100", .Capacity = "1000", .Tcr = "1e999"}, Kind::BadInput, PartsInput::Tcr, "1e999",
       "A temperature coefficient of \"1e999\" ppm/C is too large to compute with. Enter a smaller one."},
      {{.Current = "100", .Capacity = "1000", .Tmin = "70"}, Kind::BadInput, PartsInput::Tmin, "70",
       "The lowest temperature, 70 C, is above the highest, 60 C. Enter the range from its lowest to its highest."},
      // The range, not the tolerance or the TCR, is what is too wide, and its farther end is named.
      {{.Current = "100", .Capacity = "1000", .Tmin = "-1e300", .Tmax = "0"}, Kind::Failed, PartsInput::Tmin, "-1e300",
       "A lowest temperature of -1e300 C is too far from 25 C to give a drift. Enter a temperature closer to 25 C."},
      {{.Current = "100", .Capacity = "1000", .Tmin = "0", .Tmax = "1e300"}, Kind::Failed, PartsInput::Tmax, "1e300",
       "A highest temperature of 1e300 C is too far from 25 C to give a drift. Enter a temperature closer to 25 C."},
      {{.Current = "100", .Capacity = "1000", .Tcr = "1e307", .Tmax = "1e300"}, Kind::Failed, PartsInput::Tcr,
       "1e307",
       "A tolerance of 1 % with a temperature coefficient of 1E+307 ppm/C is too large to give a charge error. "
       "Enter smaller ones."},
      {{.Current = "100", .Capacity = "1000", .Stock = "1e-320"}, Kind::Failed, PartsInput::Stock, "1E-320",
       "A sense resistor of 1E-320 mOhm is too close to 0 to give a maximum current. Enter a larger "
       "resistor."},
      {{.Current = "100", .Capacity = "1000", .Stock = "1e306"}, Kind::Failed, PartsInput::Stock, "1E+306",
       "A stock value of 1E+306 mOhm is too large: its maximum current rounds to 0 mA. Enter a smaller value."},
      {{.Current = "100", .Capacity = "1000", .Stock = "Value,TCR\n270,1e308\n"}, Kind::Failed, PartsInput::Stock,
       "270",
       "A stock part of 270 mOhm has a tolerance or temperature coefficient too large to give a charge error. Enter "
       "smaller ones."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.explanation);
    const PartsOutcome outcome = SizeParts(c.request);
    ASSERT_TRUE(outcome);
    // One bad input must yield exactly one fault, with no follow-on faults from the figures it
    // blanks.
    ASSERT_EQ(outcome->Faults.size(), 1u);
    const PartsError& fault = outcome->Faults[0];
    EXPECT_EQ(fault.kind, c.kind);
    EXPECT_EQ(fault.input, c.input);
    EXPECT_EQ(fault.text, c.text);
    EXPECT_EQ(fault.explanation, c.explanation);
    // Any of these faults withholds the recommendation, even a stock fault that leaves the E24
    // part with a complete verdict.
    EXPECT_EQ(outcome->Recommended, std::nullopt);
    // The series rows keep their resistors, M and figures whatever the fault.
    ASSERT_GE(outcome->Candidates.size(), 8u);
    // Index 0 is the E24 part below the ideal, the same one for all rows because they share a
    // current and a capacity.
    const PartCandidate& e24 = outcome->Candidates[0];
    EXPECT_EQ(e24.Resistor, 270);
    EXPECT_EQ(e24.MaxCurrent, 185.19);
    EXPECT_EQ(e24.RegisterMargin, 3.16);
    // A verdict needs both the peak and the budget, so a bad peak, tolerance, coefficient or
    // temperature removes it. A stock fault doesn't reach the series rows.
    EXPECT_EQ(e24.Fits().has_value(), c.input == PartsInput::Stock);
    const bool budgetInput = c.input == PartsInput::Tolerance || c.input == PartsInput::Tcr ||
                             c.input == PartsInput::Tmin || c.input == PartsInput::Tmax;
    EXPECT_EQ(outcome->Accuracy.has_value(), !budgetInput);
    EXPECT_EQ(e24.Budget.has_value(), !budgetInput);
    EXPECT_EQ(e24.PeakPower.has_value(), c.input != PartsInput::Peak);
    // The rating has to cover the peak power, so it is blank whenever the peak is.
    EXPECT_EQ(e24.Rating.has_value(), c.input != PartsInput::Peak);
  }
}

TEST(SizeParts, ChoosesAndMeasuresAgainstTheExactIdeal) {
  // 10000 mA, 100000 mAh: 2.79 mOhm shown, 2.7853 exact, so E24 2.7 is -3.06 % as 270 is for 278.53.
  const PartsSizing parts = Sized(SizeParts({.Current = "10000", .Capacity = "100000", .OnlySeries = Series::E24}));
  EXPECT_EQ(parts.IdealResistor, 2.79);
  EXPECT_EQ(parts.IdealExact, 2.7853);
  ASSERT_EQ(parts.Candidates.size(), 2u);
  EXPECT_EQ(parts.Candidates[0].Resistor, 2.7);
  // Measured from 2.7853; from the shown 2.79 it would come out as -3.23.
  EXPECT_EQ(parts.Candidates[0].Deviation, -3.06);
  EXPECT_EQ(parts.Candidates[1].Deviation, 7.71);
}

// Expected verdict of one candidate. In these rows has and needs are percentages: the margin found
// and the worst case it must reach.
struct VerdictCase {
  PartsRequest request;
  std::string_view series;
  Side side;
  double resistor;
  const char* preScaler;
  std::optional<double> rating;
  std::vector<std::pair<std::string, std::pair<double, double>>> breaks;  // check, has, needs
};

// The expected ratings show that the doubling applies to the power at the maximum current and not
// to the peak power: 67.5 mW at the peak gets 0.1 W, which twice that power would exceed. In the
// last row M = 64 would leave a margin of 1.21 %, just short of 1.225, so the next step is chosen.
TEST(SizeParts, AFitKeepsTheWorstCaseAsMarginOnEveryCheck) {
  const VerdictCase cases[] = {
      // 16 mOhm at a 4000 mA peak: 64 mV against 50 mV full scale, so 3125 mA is 21.88 % short of the peak
      {{.Current = "3000", .Capacity = "2500", .Peak = "4000"}, "E24", Side::Below, 16, "32", 0.5,
       {{"peak", {-21.88, 1.225}}}},
      // 270 mOhm at a 500 mA peak takes 67.5 mW, so its rating is 0.1 W, not 0.05
      {{.Current = "100", .Capacity = "1000", .Peak = "500"}, "E24", Side::Below, 270, "128", 0.1,
       {{"peak", {-62.96, 1.225}}}},
      // a peak below the current is no check of its own
      {{.Current = "100", .Capacity = "1000", .Peak = "50"}, "E24", Side::Below, 270, "128", 0.05, {}},
      // E192 55.6 mOhm holds 5009.5 mAh for 5000: 0.19 % of margin for a 1.225 % worst case
      {{.Current = "20", .Capacity = "5000"}, "E192", Side::Below, 55.6, "128", 0.05, {{"register", {0.19, 1.225}}}},
      // with no tolerance and no drift it fits
      {{.Current = "20", .Capacity = "5000", .Tolerance = "0", .Tcr = "0"}, "E192", Side::Below, 55.6, "128", 0.05,
       {}},
      // the prescaler keeps the margin: M = 64 holds 870.4 mAh for 860, but not 860 x 1.01225, so M = 128
      {{.Current = "300", .Capacity = "860"}, "E24", Side::Below, 160, "128", 0.05, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.request.Current) + " mA, " + std::string(c.request.Capacity) + " mAh, peak " +
                 std::string(c.request.Peak));
    const PartsSizing parts = Sized(SizeParts(c.request));
    const PartCandidate* found = Find(parts, c.series, c.side);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->Resistor, c.resistor);
    EXPECT_EQ(found->PreScalerText, c.preScaler);
    EXPECT_EQ(found->Rating, c.rating);
    // Separates "no verdict" from "nothing broken" before the list is read; the rows with {}
    // expect a verdict that is present and empty.
    ASSERT_TRUE(found->Breaks);
    std::vector<std::pair<std::string, std::pair<double, double>>> breaks;
    for (const Break& b : *found->Breaks) breaks.push_back({std::string(CheckName(b.check)), {b.has, b.needs}});
    EXPECT_EQ(breaks, c.breaks);
  }
}

TEST(SizeParts, TheMarginsComeFromTheShownFigures) {
  const PartsSizing parts = Sized(SizeParts({.Current = "100", .Capacity = "1000", .OnlySeries = Series::E24}));
  EXPECT_EQ(parts.Candidates[0].CurrentMargin, 85.19);  // 185.19 / 100
  EXPECT_EQ(parts.Candidates[0].RegisterMargin, 3.16);  // 1031.59 / 1000
  // A negative margin means that the register is too small for the capacity, by that percentage.
  EXPECT_EQ(parts.Candidates[1].RegisterMargin, -7.16);  // 928.43 / 1000
}

// Stock wins over a nearer series part: 260 is chosen although E24 offers 270 for an ideal of
// 278.53. Within the stock, 260 beats 250 by being nearer.
TEST(SizeParts, RecommendsStockFirstThenTheSeriesInTurnAndTheNearestWithin) {
  const struct {
    PartsRequest request;
    std::string series;
    double resistor;
    std::string part;
  } cases[] = {
      {{.Current = "100", .Capacity = "1000"}, "E24", 270, ""},  // E192 277 is nearer but short of margin
      {{.Current = "100", .Capacity = "1000", .OnlySeries = Series::E96}, "E96", 274, ""},
      {{.Current = "100", .Capacity = "1000", .Stock = "250,260"}, "stock", 260, ""},
      // two rows of one resistance: the first in the file
      {{.Current = "100", .Capacity = "1000", .Stock = "Part,Value\nA,270\nB,270\nC,250\n"}, "stock", 270, "A"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.request.Stock));
    const PartsSizing parts = Sized(SizeParts(c.request));
    ASSERT_TRUE(parts.Recommended);
    // Recommended on the sizing is an index into Candidates, while the member of the same name on
    // a candidate is a flag. The two must agree, and the count below checks that no second
    // candidate is flagged.
    const PartCandidate& best = parts.Candidates[*parts.Recommended];
    EXPECT_TRUE(best.Recommended);
    EXPECT_EQ(best.Series, c.series);
    EXPECT_EQ(best.Resistor, c.resistor);
    EXPECT_EQ(best.Part, c.part);
    EXPECT_EQ(std::count_if(parts.Candidates.begin(), parts.Candidates.end(),
                            [](const PartCandidate& candidate) { return candidate.Recommended; }),
              1);
  }
}

TEST(SizeParts, AStockPartCarriesItsOwnBudgetAndRating) {
  // B is 1 % with 0.05 W; A is 0.1 % with 25 ppm/C and a 0.05 W rating that 2 x 2.7 mW keeps; C has 0.001 W.
  const PartsSizing parts = Sized(SizeParts({.Current = "100",
                                             .Capacity = "1000",
                                             .Stock = "MPN,Resistance (Ohms),Tolerance,TCR,Power\n"
                                                      "A,0.27,0.1%,25,0.05W\n"
                                                      "C,0.27,1%,,1mW\n"
                                                      "J,Jumper,,,\n"
                                                      "B,0.3,1%,100,\n",
                                             .OnlySeries = Series::E24}));
  // Two from E24, then A and C, which share the nearest resistance below and are both kept in file
  // order, then B above.
  ASSERT_EQ(parts.Candidates.size(), 5u);
  const PartCandidate& a = parts.Candidates[2];
  EXPECT_EQ(a.Part, "A");
  EXPECT_EQ(a.Budget->Tolerance, 0.1);
  EXPECT_EQ(a.Budget->Tcr, 25);
  EXPECT_EQ(a.Budget->Drift, 0.113);  // 25 x 45 x 10^-4 = 0.1125
  EXPECT_EQ(a.Budget->WorstCase, 0.213);
  EXPECT_EQ(a.Rating, 0.05);
  EXPECT_EQ(a.Fits(), true);
  // C has the same resistance but breaks its power check, so A is the stock part that fits.
  EXPECT_TRUE(a.Recommended);
  const PartCandidate& c = parts.Candidates[3];
  EXPECT_EQ(c.Part, "C");
  EXPECT_EQ(c.Budget->Tcr, 50);  // none given: the input's
  EXPECT_EQ(c.Rating, 0.001);
  ASSERT_TRUE(c.Breaks);
  ASSERT_EQ(c.Breaks->size(), 1u);
  EXPECT_EQ((*c.Breaks)[0].check, Break::Check::Power);
  // For the power check, has and needs are watts, not percentages as for the peak and register
  // checks.
  EXPECT_EQ((*c.Breaks)[0].has, 0.001);
  EXPECT_EQ((*c.Breaks)[0].needs, 0.0054);  // 2 x 2.7 mW
  EXPECT_EQ(parts.Candidates[4].Part, "B");
  EXPECT_EQ(parts.Candidates[4].Side, Side::Above);
  ASSERT_EQ(parts.Dropped.size(), 1u);
  EXPECT_EQ(parts.Dropped[0].Line, 4u);
  EXPECT_EQ(parts.Dropped[0].Cell, "Jumper");
}

TEST(SizeParts, NothingFitsSoNothingIsRecommended) {
  // A 4000 mA peak with its margin needs about 12.35 mOhm or less, while the candidates gather
  // around the 16.67 mOhm set by the 3000 mA current.
  const PartsSizing parts = Sized(SizeParts({.Current = "3000", .Capacity = "2500", .Peak = "4000"}));
  // Keeps the loop below from passing on an empty list.
  ASSERT_FALSE(parts.Candidates.empty());
  EXPECT_EQ(parts.Recommended, std::nullopt);
  for (const PartCandidate& c : parts.Candidates) {
    // Compared with false rather than tested for falsehood, so a candidate without a verdict fails
    // too.
    EXPECT_EQ(c.Fits(), false);
    EXPECT_FALSE(c.Recommended);
  }
}

}  // namespace
}  // namespace kvg
