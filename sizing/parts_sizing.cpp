/*
 * Picks buyable sense resistors on either side of the ideal one for a maximum current and a
 * capacity, and judges how well they hold up. SizeParts runs the flow: it sizes the ideal
 * resistor, reads the remaining figures into Inputs, then has Candidate weigh the neighbours from
 * the series and the stock. Inputs must be filled before a candidate is weighed, and the
 * recommendation comes last, once the list of faults is final. Some failures end the run with an
 * error; others are gathered as faults, which leave figures blank and withhold the recommendation.
 */
#include "sizing/parts_sizing.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>

#include "sizing/adjusted_sizing.h"
#include "sizing/chip.h"
#include "sizing/failure_text.h"
#include "sizing/finite.h"
#include "sizing/ideal_sizing.h"
#include "sizing/input.h"
#include "sizing/number_text.h"
#include "sizing/patterns.h"
#include "sizing/register_share.h"

namespace kvg {
namespace {

// kRatingsWatt in mW, written out so that the comparison needs no product.
constexpr double kRatingsMilliwatt[] = {50, 62.5, 100, 125, 250, 500, 1000, 2000, 3000, 5000};
// Candidate finds a rating by index in the milliwatt table and reads the watt table at the same
// index, so both need the same length and order; only the length is checked here.
static_assert(std::size(kRatingsMilliwatt) == std::size(kRatingsWatt));

// Drift is counted from this temperature. The messages in Budget spell out "25 C" by hand, so they
// must change with it.
constexpr double kReferenceCelsius = 25;

// The offending text is copied into the error, so the error does not depend on how long the viewed
// text lives.
Unexpected<PartsError> Error(PartsError::Kind kind, PartsInput input, std::string_view text, std::string explanation) {
  return Unexpected<PartsError>{{kind, input, std::string(text), std::move(explanation)}};
}

// An option's value: its leading number, which it must have, within range.
Result<double, PartsError> ReadOption(PartsInput input, std::string_view text, std::string_view what,
                                      std::string_view unit) {
  // Text after the number is ignored: "12.5mA" reads as 12.5.
  const ScannedNumber scanned = ScanNumber(text);
  const std::string shown = "A " + std::string(what) + " of \"" + QuotedInput(text) + "\"" +
                            (unit.empty() ? "" : " " + std::string(unit));
  const auto bad = [&](std::string why) { return Error(PartsError::Kind::BadInput, input, text, shown + why); };
  // The end position decides, not the value: "abc" and "0" both read as 0, but only "abc" ends at
  // 0.
  if (scanned.end == 0) return bad(" is not a number. Enter a number.");
  // A number such as "1e999" scans to the end but reads as infinity.
  if (!std::isfinite(scanned.value)) return bad(" is too large to compute with. Enter a smaller one.");
  return scanned.value;
}

// What every candidate is weighed against; an input at fault is absent.
struct Inputs {
  // SizeParts sets these three before ReadInputs runs. The exact resistor is the unrounded ideal
  // one; it must be above 0, as deviations are divided by it.
  double current = 0, capacity = 0, exact = 0;
  std::optional<double> peak;
  bool peakGiven = false;
  std::optional<double> tolerance, tcr, span;
  // The end of the range farther from 25 C, which the span is taken from.
  PartsInput spanInput = PartsInput::Tmax;
  // A view into the request's own text, kept to quote the temperature in a message; it is empty
  // until a span is found.
  std::string_view spanText;
};

// Turns a failed read into an absent value plus a fault, so that the caller can go on to the next
// input.
std::optional<double> Read(PartsInput input, std::string_view text, std::string_view what, std::string_view unit,
                           std::vector<PartsError>& faults) {
  auto read = ReadOption(input, text, what, unit);
  if (!read) {
    faults.push_back(std::move(read).error());
    return std::nullopt;
  }
  return *read;
}

// Reads on past a bad input, so that one run reports the faults of several inputs together. A
// value that is out of range is reported and then reset, so later steps see it as absent and skip
// what depends on it. The current must already be set, since the peak starts from it.
void ReadInputs(const PartsRequest& request, Inputs& in, std::vector<PartsError>& faults) {
  using Kind = PartsError::Kind;
  // Without a typed peak the current stands in for it, so the peak power and the sense voltage can
  // still be given; peakGiven stays false and no peak margin is worked out.
  in.peak = in.current;
  if (!request.Peak.empty()) {
    in.peakGiven = true;
    in.peak = Read(PartsInput::Peak, request.Peak, "peak current", "mA", faults);
    if (in.peak && !(*in.peak > 0)) {
      faults.push_back({Kind::BadInput, PartsInput::Peak, std::string(request.Peak),
                        "A peak current of " + NumberText(*in.peak) + " mA is not above 0. Enter a peak current "
                        "above 0."});
      // An absent peak also leaves the load unknown, so a candidate then gets no verdict and no
      // rating from the table.
      in.peak.reset();
    }
  }
  in.tolerance = Read(PartsInput::Tolerance, request.Tolerance, "tolerance", "%", faults);
  in.tcr = Read(PartsInput::Tcr, request.Tcr, "temperature coefficient", "ppm/C", faults);
  const auto tmin = Read(PartsInput::Tmin, request.Tmin, "lowest temperature", "C", faults);
  const auto tmax = Read(PartsInput::Tmax, request.Tmax, "highest temperature", "C", faults);
  if (in.tolerance && *in.tolerance < 0) {
    faults.push_back({Kind::BadInput, PartsInput::Tolerance, std::string(request.Tolerance),
                      "A tolerance of " + NumberText(*in.tolerance) + " % is below 0. Enter 0 or more."});
    in.tolerance.reset();
  }
  if (in.tcr && *in.tcr < 0) {
    faults.push_back({Kind::BadInput, PartsInput::Tcr, std::string(request.Tcr),
                      "A temperature coefficient of " + NumberText(*in.tcr) +
                          " ppm/C is below 0. Enter its size, 0 or more."});
    in.tcr.reset();
  }
  // With either end unreadable the span stays absent; the fault was already recorded by Read.
  if (tmin && tmax) {
    if (*tmin > *tmax) {
      faults.push_back({Kind::BadInput, PartsInput::Tmin, std::string(request.Tmin),
                        "The lowest temperature, " + NumberText(*tmin) + " C, is above the highest, " +
                            NumberText(*tmax) + " C. Enter the range from its lowest to its highest."});
    } else {
      // From -40 to 85 the distances are 65 and 60, so the lowest end gives the span. At equal
      // distances, such as -35 and 85, the highest end is taken.
      const bool lowest = std::abs(*tmin - kReferenceCelsius) > std::abs(*tmax - kReferenceCelsius);
      in.span = std::abs((lowest ? *tmin : *tmax) - kReferenceCelsius);
      in.spanInput = lowest ? PartsInput::Tmin : PartsInput::Tmax;
      in.spanText = lowest ? request.Tmin : request.Tmax;
    }
  }
}

// The budget's figures, each finite or not, before any is rounded.
struct BudgetTerms {
  double drift, worst, rss, error;
  // The span is checked along with the results, so the figures count as finite only when the range
  // they came from is finite too.
  bool finite(double span) const { return Finite(error, drift, worst, rss, span); }
};
BudgetTerms TermsOf(double tolerance, double tcr, double span, double capacity) {
  // ppm/C times C is ppm, and 10000 ppm is 1 %: 75 ppm/C over 60 C gives 0.45 %. With a tolerance
  // of 1 % the worst case is 1.45 %, the root sum of squares about 1.097 %, and the error on a
  // capacity of 1000 is 14.5.
  const double drift = (tcr * span) / 10000;
  const double worst = tolerance + drift;
  // sqrt rounds correctly everywhere; hypot does not, and the editions must agree.
  const double rss = std::sqrt(tolerance * tolerance + drift * drift);
  return {drift, worst, rss, (capacity * worst) / 100};
}

// The caller must make sure that the span is present, as it is read without a check. On failure
// the error names the input to change, found by working the terms out a second time over a single
// degree.
Result<AccuracyBudget, PartsError> Budget(double tolerance, double tcr, const Inputs& in, std::string_view tcrText) {
  const double span = *in.span;
  const BudgetTerms terms = TermsOf(tolerance, tcr, span, in.capacity);
  if (!terms.finite(span)) {
    // Over one degree the budget can be given: the range is what is too wide.
    if (span > 1 && TermsOf(tolerance, tcr, 1, in.capacity).finite(1)) {
      const std::string_view end = in.spanInput == PartsInput::Tmin ? "lowest" : "highest";
      return Error(PartsError::Kind::Failed, in.spanInput, in.spanText,
                   "A " + std::string(end) + " temperature of " + QuotedInput(in.spanText) +
                       " C is too far from 25 C to give a drift. Enter a temperature closer to 25 C.");
    }
    // Even one degree is too much, or the span was no wider than that, so the temperatures are not
    // to blame. The message names both figures, though the fault is filed under the coefficient.
    return Error(PartsError::Kind::Failed, PartsInput::Tcr, tcrText,
                 "A tolerance of " + NumberText(tolerance) + " % with a temperature coefficient of " +
                     NumberText(tcr) + " ppm/C is too large to give a charge error. Enter smaller ones.");
  }
  // Rounding comes after the last sum, so each shown figure is rounded once from its own unrounded
  // term.
  return AccuracyBudget{tolerance,
                        tcr,
                        RoundByPattern(terms.drift, pattern::kPercentBudget),
                        RoundByPattern(terms.worst, pattern::kPercentBudget),
                        RoundByPattern(terms.rss, pattern::kPercentBudget),
                        RoundByPattern(terms.error, pattern::kTwoDecimals)};
}

// I^2 x R / 10^6, mW, as shown.
std::optional<double> PowerAt(double current, double resistor) {
  // 1000 mA through 100 mOhm gives 100 mW. The square can leave the double range though the
  // current itself is within it; the result is then absent.
  const double power = ((current * current) * resistor) / 1000000;
  if (!Finite(power, current, resistor)) return std::nullopt;
  return RoundByPattern(power, pattern::kPower);
}

// (a / b - 1) x 100, %, as shown.
std::optional<double> Margin(double a, double b) {
  // 1024 against 1000 gives 2.4, and a negative margin means that a falls short of b. A b of 0
  // gives infinity or NaN, which is returned as absent.
  const double margin = (a / b - 1) * 100;
  if (!Finite(margin)) return std::nullopt;
  return RoundByPattern(margin, pattern::kTwoDecimals);
}

// Which input a value of its group stands for, to blame it.
PartsInput Owner(std::string_view series) { return series == kStockName ? PartsInput::Stock : PartsInput::Current; }

// Weighs one resistor: accuracy budget, pre-scaler step, margins, power, rating, then the broken
// checks. The part is null for a series value. An error means that there is no candidate at all:
// SizeParts ends the run on one from a series but records one from the stock as a fault. Figures
// that merely could not be worked out are left unset instead.
Result<PartCandidate, PartsError> Candidate(std::string_view series, Side side, double resistor, const Inputs& in,
                                            const PartsRequest& request, const StockPart* part) {
  // The resistor is sized from its written text, the way a typed value would be; NumberText writes
  // it so that it reads back as the same number.
  const std::string text = NumberText(resistor);
  const Input typed(text);
  // A stock part is blamed by its own value, a series part by the typed current, because the
  // designer chose only the former.
  const auto failed = [&](std::string why) {
    return Error(PartsError::Kind::Failed, Owner(series), part ? text : request.Current, std::move(why));
  };
  PartCandidate c;
  c.Series = series;
  c.Side = side;
  c.Resistor = resistor;
  if (part) {
    c.Part = part->Part;
    c.Line = part->Line;
  }

  // The part's figures are taken one by one: a part that lists a tolerance but no coefficient is
  // budgeted with its own tolerance and the request's coefficient.
  const std::optional<double> tolerance = part && part->Tolerance ? part->Tolerance : in.tolerance;
  const std::optional<double> tcr = part && part->Tcr ? part->Tcr : in.tcr;
  if (tolerance && tcr && in.span) {
    if (auto budget = Budget(*tolerance, *tcr, in, request.Tcr)) {
      c.Budget = *budget;
    } else if (part && (part->Tolerance || part->Tcr)) {
      // A part's own figures at fault leave out that part alone; the inputs' are said once, with the top budget.
      return Error(PartsError::Kind::Failed, PartsInput::Stock, text,
                   "A stock part of " + text + " mOhm has a tolerance or temperature coefficient too large to give a "
                   "charge error. Enter smaller ones.");
    }
  }
  // This is the rounded worst case, so the step is chosen by the same figure that is shown.
  // Without a budget it is 0 and the register need only cover the bare capacity; with 1.45 % a
  // capacity of 1000 needs 1014.5.
  const double worst = c.Budget ? c.Budget->WorstCase : 0;
  const double needed = in.capacity * (1 + worst / 100);

  // Takes the first step whose full-scale ACR covers the need. Each pass overwrites the same
  // fields, so after the loop they belong to the last step tried, even if that one was still too
  // small.
  for (const chip::PreScalerStep& step : chip::kPreScalerLadder) {
    const auto sized = SizeFromResistorAndPreScaler(typed, step.value);
    if (!sized && sized.failure() == Failure::MaxCurrentRounded) {
      // A series part is as large as the current asks, so the current is what to change.
      if (!part) {
        return failed("A maximum current of " + QuotedInput(request.Current) + " mA asks for a sense resistor of " +
                      text + " mOhm, whose maximum current rounds to 0 mA. Enter a larger current.");
      }
      return failed("A stock value of " + text + " mOhm is too large: its maximum current rounds to 0 mA. Enter a "
                    "smaller value.");
    }
    if (!sized) return failed(ExplainAdjustedFailure(sized.failure(), typed));
    c.PreScalerText = step.text;
    c.PreScaler = step.value;
    c.MaxCurrent = sized->MaxCurrent;
    c.ChargeLsb = sized->ChargeLsb;
    c.FullScaleAcr = sized->FullScaleAcr;
    if (c.FullScaleAcr >= needed) break;  // past the top step this stays M = 128
  }

  // A share that cannot be given is left unset and does not fail the candidate. A capacity of 1000
  // in a register of 1024 shows as 97.66; one beyond the register shows as 100.
  const auto share = ShareOfRegister(c.FullScaleAcr, in.capacity);
  const auto percent = share ? share->Percent() : Outcome<double>(share.failure());
  if (percent) c.CapacityShare = RoundByPattern(*percent, pattern::kTwoDecimals);

  // Measured from the unrounded ideal: for 278.528, a 270 part deviates by -3.06 % and a 300 part
  // by 7.71 %, so the sign tells the side.
  const double deviation = ((resistor - in.exact) / in.exact) * 100;
  const auto currentMargin = Margin(c.MaxCurrent, in.current);
  const auto registerMargin = Margin(c.FullScaleAcr, in.capacity);
  if (!Finite(deviation) || !currentMargin || !registerMargin) {
    return failed("A stock value of " + text + " mOhm is too far from the ideal sense resistor to compare. "
                  "Enter a value nearer it.");
  }
  c.Deviation = RoundByPattern(deviation, pattern::kTwoDecimals);
  c.CurrentMargin = *currentMargin;
  c.RegisterMargin = *registerMargin;

  const auto power = PowerAt(in.current, resistor);
  if (!power) {
    return failed(part ? "A stock value of " + text + " mOhm is too large to give the power in it at " +
                             QuotedInput(request.Current) + " mA. Enter a smaller value."
                       : "A maximum current of " + QuotedInput(request.Current) +
                             " mA is too large to give the power in its resistor. Enter a smaller current.");
  }
  c.Power = *power;
  // A peak at or below the current gets no margin of its own, since the check of the current
  // already covers it.
  if (in.peak && in.peakGiven && *in.peak > in.current) c.PeakMargin = Margin(c.MaxCurrent, *in.peak);
  if (in.peak) {
    const double sense = (*in.peak * resistor) / chip::kUnitFactor;
    // The peak power and the sense voltage are set together or not at all. SizeParts takes a
    // missing peak power as the sign that the peak is too large.
    if (const auto peakPower = PowerAt(*in.peak, resistor); peakPower && Finite(sense)) {
      c.PeakPower = *peakPower;
      c.SenseVoltage = RoundByPattern(sense, pattern::kTwoDecimals);
    }
  }

  // The load a rating must hold is twice the power at the maximum current, or the power at the
  // peak if that is more: 100 mW and a 250 mW peak give 250 mW.
  const std::optional<double> load =
      c.PeakPower ? std::optional<double>(std::max(2 * c.Power, *c.PeakPower)) : std::nullopt;  // mW
  // A part's own rating is kept even when it is too small, and is tested against the load further
  // down.
  if (part && part->Rating) {
    c.Rating = part->Rating;
    c.OwnRating = true;
  } else if (load) {
    for (std::size_t i = 0; i < std::size(kRatingsMilliwatt); ++i) {
      // The smallest rating that holds the load is taken, equality included: 62.5 mW takes the
      // 62.5 mW entry, 63 mW the 100 mW one. Above 5000 mW the rating stays unset.
      if (*load <= kRatingsMilliwatt[i]) {
        c.Rating = kRatingsWatt[i];
        break;
      }
    }
  }

  // Leaving the breaks unset means that the part was not judged, which differs from an empty list,
  // where it was judged and nothing broke.
  if (!c.Budget || !load) return c;
  std::vector<Break> breaks;
  // The checks compare the figures themselves, not the rounded margins: a margin of 1.446 % shows
  // as 1.45 but still falls short of a worst case of 1.45 %.
  const double factor = 1 + worst / 100;
  // Written as a negated comparison, so that a NaN counts as a break and does not pass.
  if (!(c.MaxCurrent >= in.current * factor)) breaks.push_back({Break::Check::Current, c.CurrentMargin, worst});
  if (c.PeakMargin && !(c.MaxCurrent >= *in.peak * factor)) breaks.push_back({Break::Check::Peak, *c.PeakMargin, worst});
  if (!(c.FullScaleAcr >= in.capacity * factor)) breaks.push_back({Break::Check::Register, c.RegisterMargin, worst});
  // Ratings are in watts and the load in milliwatts. Only a part's own rating is tested, since one
  // taken from the table was picked to hold the load.
  const double loadWatt = *load / 1000;
  if (c.OwnRating && !(*c.Rating >= loadWatt)) breaks.push_back({Break::Check::Power, *c.Rating, loadWatt});
  c.Breaks = std::move(breaks);
  return c;
}

// Call this only when the ideal sizing stopped, as the reason is read without a check.
PartsInput IdealInputAtFault(const IdealProgress& ideal) {
  switch (*ideal.StoppedBy) {
    case Failure::IdealPreScaler:
    case Failure::RecomputedResistor:
      return PartsInput::Capacity;
    case Failure::ChargeLsb:
    case Failure::FullScaleAcr:
      // These two failures can come from either input: once the resistor has been recomputed the
      // capacity is blamed, before that the current.
      return ideal.Figures.ResistorRecomputed ? PartsInput::Capacity : PartsInput::Current;
    default:
      return PartsInput::Current;
  }
}

// The order of preference: stock first, then E24 ... E192.
std::size_t Group(std::string_view series) {
  if (series == kStockName) return 0;
  const auto named = SeriesNamed(series);
  // E24 gives 1 and E192 gives 4, so the preference follows the order in which the enum declares
  // the series. An unknown name gives 5 and sorts last.
  return named ? static_cast<std::size_t>(*named) + 1 : kAllSeries.size() + 1;
}

std::optional<std::size_t> Recommend(const std::vector<PartCandidate>& candidates) {
  std::optional<std::size_t> best;
  const auto key = [&](std::size_t i) {
    // Compared from left to right: group, size of the deviation, resistor, position. The deviation
    // is the rounded one, so two parts that show the same percentage tie and the smaller resistor
    // wins. The position makes the choice definite when all else is equal.
    return std::tuple(Group(candidates[i].Series), std::abs(candidates[i].Deviation), candidates[i].Resistor, i);
  };
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    // Anything but a plain true is passed over, so only a part known to fit can be recommended.
    if (candidates[i].Fits() != true) continue;
    if (!best || key(i) < key(*best)) best = i;
  }
  return best;
}

// The value must be above 0 for the logarithm, which SizeParts checks first. 278.528 has its first
// digit at 10^2, so two decimals are kept: 278.53.
double FiveSignificantDigits(double value) {
  // Rounded as the display rounds, at the decimal place of the fifth digit.
  const int decimals = 4 - static_cast<int>(std::floor(std::log10(value)));
  if (decimals >= 0) return RoundByPattern(value, "0." + std::string(static_cast<std::size_t>(decimals), '0'));
  // 1234567 gives -2 decimals: it is scaled to 12345.67, rounded to 12346, and read back from
  // "12346E2" as 1234600. Going through text gives the double that this decimal reads as, with no
  // error from a second multiplication.
  const double scaled = RoundByPattern(value * std::pow(10.0, decimals), "0");
  return ReadNumber(NumberText(scaled) + "E" + NumberText(-decimals));
}

}  // namespace

std::string_view SideName(Side side) { return side == Side::Below ? "below" : "above"; }

std::string_view CheckName(Break::Check check) {
  switch (check) {
    case Break::Check::Current: return "current";
    case Break::Check::Peak: return "peak";
    case Break::Check::Register: return "register";
    case Break::Check::Power: return "power";
  }
  // Reached only by a value outside the enum. With no default label above, a compiler can warn
  // when a new check is left without a name.
  return {};
}

// Returns an error when the current or capacity gives no usable ideal resistor, or when a series
// value cannot be sized. Faults in the optional inputs or in the stock are returned inside the
// result, beside whatever could still be worked out.
PartsOutcome SizeParts(const PartsRequest& request) {
  using Kind = PartsError::Kind;
  // Compares text only, so "0.0" is not stopped here. The explanation is left empty, and the kind
  // sets this case apart from a failure.
  if (IsEmptyOrZeroText(request.Current)) return Error(Kind::Guarded, PartsInput::Current, request.Current, {});
  if (IsEmptyOrZeroText(request.Capacity)) return Error(Kind::Guarded, PartsInput::Capacity, request.Capacity, {});
  const Input current(request.Current);
  const Input capacity(request.Capacity);
  const IdealProgress ideal = SizeIdealProgress(current, capacity);
  if (ideal.StoppedBy) {
    const PartsInput input = IdealInputAtFault(ideal);
    return Error(Kind::Failed, input, input == PartsInput::Current ? request.Current : request.Capacity,
                 ExplainIdealFailure(ideal, current, capacity));
  }
  PartsSizing parts;
  parts.IdealResistor = ideal.Figures.SenseResistor;
  // From here on the exact resistor can be used as a divisor and passed to log10. The negated
  // comparisons also stop a NaN.
  if (!(parts.IdealResistor > 0) || !(ideal.Figures.ExactSenseResistor > 0)) {
    return Error(Kind::Failed, PartsInput::Current, request.Current,
                 "The ideal sense resistor is " + NumberText(parts.IdealResistor) +
                     " mOhm, which no part has. Enter a maximum current above 0.");
  }
  parts.IdealExact = FiveSignificantDigits(ideal.Figures.ExactSenseResistor);

  Inputs in;
  in.current = current.value;
  in.capacity = capacity.value;
  in.exact = ideal.Figures.ExactSenseResistor;
  ReadInputs(request, in, parts.Faults);
  parts.Current = in.current;
  parts.Capacity = in.capacity;
  // A peak that was typed but faulty falls back to the current here, while PeakGiven still says
  // that one was typed.
  parts.Peak = in.peak.value_or(in.current);
  parts.PeakGiven = in.peakGiven;
  // This is where a budget that fails on the request's own figures is reported, once; Candidate
  // meets the same failure and goes on without a budget.
  if (in.tolerance && in.tcr && in.span) {
    auto budget = Budget(*in.tolerance, *in.tcr, in, request.Tcr);
    if (budget) parts.Accuracy = *budget;
    else parts.Faults.push_back(std::move(budget).error());
  }

  for (Series series : kAllSeries) {
    // The filter applies to the series alone; a stock list is weighed whatever series is asked
    // for.
    if (request.OnlySeries && *request.OnlySeries != series) continue;
    const Neighbours found = NeighboursInSeries(series, in.exact);
    for (const auto& [side, value] : {std::pair{Side::Below, found.below}, std::pair{Side::Above, found.above}}) {
      if (!value) {
        // A side with no value is noted as missing, not as a fault, so it does not hold back the
        // recommendation.
        parts.Missing.push_back({SeriesName(series), side});
        continue;
      }
      auto candidate = Candidate(SeriesName(series), side, *value, in, request, nullptr);
      if (!candidate) return Unexpected<PartsError>{std::move(candidate).error()};
      parts.Candidates.push_back(*std::move(candidate));
    }
  }

  if (!request.Stock.empty()) {
    const StockLibrary library = ReadStockLibrary(request.Stock);
    // Unreadable rows are passed on apart from the faults, so a stray line in the list does not
    // hold back the recommendation either.
    parts.Dropped = library.Dropped;
    std::optional<double> below, above;
    for (const StockPart& part : library.Parts) {
      // Same rule as for the series: a value equal to the ideal counts as below. With 278.528, the
      // stock 250, 270 and 300 gives 270 and 300.
      if (part.Resistance <= in.exact) {
        if (!below || part.Resistance > *below) below = part.Resistance;
      } else if (!above || part.Resistance < *above) {
        above = part.Resistance;
      }
    }
    // A stock text that yields no parts adds no missing sides; its dropped rows already tell why.
    if (!library.Parts.empty()) {
      for (const auto& [side, value] : {std::pair{Side::Below, below}, std::pair{Side::Above, above}}) {
        if (!value) {
          parts.Missing.push_back({kStockName, side});
          continue;
        }
        // Table parts of equal resistance may differ in tolerance or rating, so one side can give
        // several candidates. The exact comparison works because the value was copied from one of
        // these parts.
        for (const StockPart& part : library.Parts) {
          if (part.Resistance != *value) continue;
          auto candidate = Candidate(kStockName, side, *value, in, request, &part);
          if (!candidate) {
            parts.Faults.push_back(std::move(candidate).error());
            break;
          }
          parts.Candidates.push_back(*std::move(candidate));
          if (!library.Table) break;  // a plain value stands for one part, however often it is listed
        }
      }
    }
  }

  // A peak whose power leaves the double range blanks what it gives.
  if (in.peak && std::any_of(parts.Candidates.begin(), parts.Candidates.end(),
                             [](const PartCandidate& c) { return !c.PeakPower; })) {
    parts.Faults.push_back({Kind::Failed, PartsInput::Peak, std::string(request.Peak),
                            "A peak current of " + QuotedInput(request.Peak) +
                                " mA is too large to give the power in its resistor. Enter a smaller peak current."});
    // The peak figures are cleared from all candidates, not just those that overflowed, so that
    // none is judged on a peak the others lack. A rating from the table rests on the peak load and
    // goes too; a part's own rating stays.
    for (PartCandidate& c : parts.Candidates) {
      c.PeakPower.reset();
      c.SenseVoltage.reset();
      if (!c.OwnRating) c.Rating.reset();
      c.Breaks.reset();
    }
  }
  // A single fault withholds the recommendation, since a candidate may then have been judged on
  // incomplete figures; the candidates are still returned. The choice is stored both as an index
  // and as a flag on the part, and the two must agree.
  if (parts.Faults.empty()) {
    parts.Recommended = Recommend(parts.Candidates);
    if (parts.Recommended) parts.Candidates[*parts.Recommended].Recommended = true;
  }
  return parts;
}

}  // namespace kvg
