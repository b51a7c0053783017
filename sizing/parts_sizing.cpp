#include "sizing/parts_sizing.h"

#include <algorithm>
#include <cmath>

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
static_assert(std::size(kRatingsMilliwatt) == std::size(kRatingsWatt));

constexpr double kReferenceCelsius = 25;

PartsTrouble Bad(std::string explanation) { return {PartsTrouble::Kind::BadInput, std::move(explanation)}; }
PartsTrouble Failed(std::string explanation) { return {PartsTrouble::Kind::Failed, std::move(explanation)}; }

// An option's value: its leading number, which it must have, within range.
std::variant<double, PartsTrouble> ReadOption(std::string_view text, std::string_view what, std::string_view unit) {
  const ScannedNumber scanned = ScanNumber(text);
  const std::string shown = "A " + std::string(what) + " of \"" + QuotedInput(text) + "\"" +
                            (unit.empty() ? "" : " " + std::string(unit));
  if (scanned.end == 0) return Bad(shown + " is not a number. Enter a number.");
  if (!std::isfinite(scanned.value)) return Bad(shown + " is too large to compute with. Enter a smaller one.");
  return scanned.value;
}

std::variant<std::vector<double>, PartsTrouble> ReadStock(std::string_view text) {
  std::vector<double> stock;
  while (true) {
    const std::size_t comma = text.find(',');
    const std::string_view field = text.substr(0, comma);
    if (field.find_first_not_of(" \t") != std::string_view::npos) {
      const auto value = ReadOption(field, "stock value", "mOhm");
      if (const auto* trouble = std::get_if<PartsTrouble>(&value)) return *trouble;
      if (!(std::get<double>(value) > 0)) {
        return Bad("A stock value of \"" + QuotedInput(field) + "\" mOhm is no resistor. Enter values above 0.");
      }
      stock.push_back(std::get<double>(value));
    }
    if (comma == std::string_view::npos) return stock;
    text.remove_prefix(comma + 1);
  }
}

struct Inputs {
  double current = 0, capacity = 0, peak = 0;
  std::vector<double> stock;
  double tolerance = 0, tcr = 0, tmin = 0, tmax = 0;
};

std::optional<PartsTrouble> ReadInputs(const PartsRequest& request, Input current, Input capacity, Inputs& in) {
  in.current = current.value;
  in.capacity = capacity.value;
  in.peak = in.current;
  const auto read = [](std::string_view text, std::string_view what, std::string_view unit,
                       double& into) -> std::optional<PartsTrouble> {
    auto value = ReadOption(text, what, unit);
    if (auto* trouble = std::get_if<PartsTrouble>(&value)) return std::move(*trouble);
    into = std::get<double>(value);
    return std::nullopt;
  };
  if (!request.Peak.empty()) {
    if (auto trouble = read(request.Peak, "peak current", "mA", in.peak)) return trouble;
  }
  auto stock = ReadStock(request.Stock);
  if (auto* trouble = std::get_if<PartsTrouble>(&stock)) return std::move(*trouble);
  in.stock = std::move(std::get<std::vector<double>>(stock));
  if (auto trouble = read(request.Tolerance, "tolerance", "%", in.tolerance)) return trouble;
  if (auto trouble = read(request.Tcr, "temperature coefficient", "ppm/C", in.tcr)) return trouble;
  if (auto trouble = read(request.Tmin, "lowest temperature", "C", in.tmin)) return trouble;
  if (auto trouble = read(request.Tmax, "highest temperature", "C", in.tmax)) return trouble;
  if (in.tolerance < 0) return Bad("A tolerance of " + NumberText(in.tolerance) + " % is below 0. Enter 0 or more.");
  if (in.tcr < 0) {
    return Bad("A temperature coefficient of " + NumberText(in.tcr) +
               " ppm/C is below 0. Enter its size, 0 or more.");
  }
  if (in.tmin > in.tmax) {
    return Bad("The lowest temperature, " + NumberText(in.tmin) + " C, is above the highest, " +
               NumberText(in.tmax) + " C. Enter the range from its lowest to its highest.");
  }
  return std::nullopt;
}

std::variant<AccuracyBudget, PartsTrouble> Budget(const Inputs& in) {
  const double span = std::max(std::abs(in.tmin - kReferenceCelsius), std::abs(in.tmax - kReferenceCelsius));
  const double drift = (in.tcr * span) / 10000;
  const double worst = in.tolerance + drift;
  // sqrt rounds correctly everywhere; hypot does not, and the editions must agree.
  const double rss = std::sqrt(in.tolerance * in.tolerance + drift * drift);
  const double error = (in.capacity * worst) / 100;
  if (!Finite(error, drift, worst, rss, span)) {
    return Failed("A tolerance of " + NumberText(in.tolerance) + " % with a temperature coefficient of " +
                  NumberText(in.tcr) + " ppm/C is too large to give a charge error. Enter smaller ones.");
  }
  return AccuracyBudget{in.tolerance,
                        in.tcr,
                        RoundByPattern(drift, pattern::kPercentBudget),
                        RoundByPattern(worst, pattern::kPercentBudget),
                        RoundByPattern(rss, pattern::kPercentBudget),
                        RoundByPattern(error, pattern::kTwoDecimals)};
}

// I^2 x R / 10^6, mW, as shown.
std::optional<double> PowerAt(double current, double resistor) {
  const double power = ((current * current) * resistor) / 1000000;
  if (!Finite(power, current, resistor)) return std::nullopt;
  return RoundByPattern(power, pattern::kPower);
}

std::variant<PartCandidate, PartsTrouble> Candidate(std::string_view series, Side side, double resistor,
                                                    double ideal, const Inputs& in, const PartsRequest& request) {
  const std::string text = NumberText(resistor);
  const Input typed(text);
  PartCandidate c;
  c.Series = series;
  c.Side = side;
  c.Resistor = resistor;
  for (const chip::PreScalerStep& step : chip::kPreScalerLadder) {
    const auto sized = SizeFromResistorAndPreScaler(typed, step.value);
    // A series part is as large as the current asks, so the current is what to change.
    if (!sized && sized.failure() == Failure::MaxCurrentRounded && series != kStockName) {
      return Failed("A maximum current of " + QuotedInput(request.Current) + " mA asks for a sense resistor of " +
                    text + " mOhm, whose maximum current rounds to 0 mA. Enter a larger current.");
    }
    if (!sized) return Failed(ExplainAdjustedFailure(sized.failure(), typed));
    c.PreScalerText = step.text;
    c.PreScaler = step.value;
    c.MaxCurrent = sized->MaxCurrent;
    c.ChargeLsb = sized->ChargeLsb;
    c.FullScaleAcr = sized->FullScaleAcr;
    if (c.FullScaleAcr >= in.capacity) break;  // past the top step this stays M = 128
  }

  const auto share = ShareOfRegister(c.FullScaleAcr, in.capacity);
  const auto percent = share ? share->Percent() : Outcome<double>(share.failure());
  if (percent) c.CapacityShare = RoundByPattern(*percent, pattern::kTwoDecimals);

  const double deviation = ((resistor - ideal) / ideal) * 100;
  if (!Finite(deviation)) {
    return Failed("A stock value of " + text + " mOhm is too far from the ideal sense resistor to compare. "
                  "Enter a value nearer it.");
  }
  c.Deviation = RoundByPattern(deviation, pattern::kTwoDecimals);

  const auto power = PowerAt(in.current, resistor);
  if (!power) {
    return Failed("A maximum current of " + QuotedInput(request.Current) +
                  " mA is too large to give the power in its resistor. Enter a smaller current.");
  }
  const auto peakPower = PowerAt(in.peak, resistor);
  const double sense = (in.peak * resistor) / chip::kUnitFactor;
  if (!peakPower || !Finite(sense)) {
    return Failed("A peak current of " + QuotedInput(request.Peak) +
                  " mA is too large to give the power in its resistor. Enter a smaller peak current.");
  }
  c.Power = *power;
  c.PeakPower = *peakPower;
  c.SenseVoltage = RoundByPattern(sense, pattern::kTwoDecimals);

  // Weighed on Power as shown, so that a reader can check the choice.
  for (std::size_t i = 0; i < std::size(kRatingsMilliwatt); ++i) {
    if (2 * c.Power <= kRatingsMilliwatt[i]) {
      c.Rating = kRatingsWatt[i];
      break;
    }
  }
  c.BreaksCurrent = c.MaxCurrent < in.current;
  c.BreaksRegister = c.FullScaleAcr < in.capacity;
  return c;
}

}  // namespace

std::string_view SideName(Side side) { return side == Side::Below ? "below" : "above"; }

PartsOutcome SizeParts(const PartsRequest& request) {
  if (IsEmptyOrZeroText(request.Current) || IsEmptyOrZeroText(request.Capacity)) {
    return PartsTrouble{PartsTrouble::Kind::Guarded, {}};
  }
  const Input current(request.Current);
  const Input capacity(request.Capacity);
  Inputs in;
  if (auto trouble = ReadInputs(request, current, capacity, in)) return std::move(*trouble);

  const IdealProgress ideal = SizeIdealProgress(current, capacity);
  if (ideal.StoppedBy) return Failed(ExplainIdealFailure(ideal, current, capacity));
  PartsSizing parts;
  parts.IdealResistor = ideal.Figures.SenseResistor;
  if (!(parts.IdealResistor > 0)) {
    return Failed("The ideal sense resistor is " + NumberText(parts.IdealResistor) +
                  " mOhm, which no part has. Enter a maximum current above 0.");
  }

  auto budget = Budget(in);
  if (auto* trouble = std::get_if<PartsTrouble>(&budget)) return std::move(*trouble);
  parts.Accuracy = std::get<AccuracyBudget>(budget);

  const auto add = [&](std::string_view series, const Neighbours& found) -> std::optional<PartsTrouble> {
    for (const auto& [side, value] : {std::pair{Side::Below, found.below}, std::pair{Side::Above, found.above}}) {
      if (!value) {
        parts.Missing.push_back({series, side});
        continue;
      }
      auto candidate = Candidate(series, side, *value, parts.IdealResistor, in, request);
      if (auto* trouble = std::get_if<PartsTrouble>(&candidate)) return std::move(*trouble);
      parts.Candidates.push_back(std::get<PartCandidate>(candidate));
    }
    return std::nullopt;
  };
  for (Series series : kAllSeries) {
    if (request.OnlySeries && *request.OnlySeries != series) continue;
    if (auto trouble = add(SeriesName(series), NeighboursInSeries(series, parts.IdealResistor))) return *trouble;
  }
  if (!in.stock.empty()) {
    if (auto trouble = add(kStockName, NeighboursInStock(in.stock, parts.IdealResistor))) return *trouble;
  }
  return parts;
}

}  // namespace kvg
