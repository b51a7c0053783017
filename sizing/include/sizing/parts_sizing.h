// Real parts for an ideal sizing: for each preferred-value series (and a
// stock library), the nearest resistor below and above the exact ideal
// sense resistor, the gauge re-sized with it, the power it takes, the
// margins it keeps, what it breaks, and the one part to buy.
//   SizeParts({.Current = "100", .Capacity = "1000"}): ideal 278.53 mOhm
//   (278.53 exact); E24 below is 270 mOhm with M = 128: 185.19 mA, 15.741
//   uAh, 1031.59 mAh, margins of 85.19 % and 3.16 %, a deviation of -3.06 %,
//   2.7 mW, a 0.05 W rating, a worst case of 1.225 %: it fits, and it is
//   recommended (stock first, then E24 ... E192). E192 below, 277 mOhm,
//   holds 1005.52 mAh: 0.55 % of register margin, short of 1.225 %.
// Every input is a text read by its leading number, as the boxes are read;
// the stock is a library (sizing/stock_library.h).
//   Peak "": the maximum current. Tolerance, Tcr, Tmin, Tmax default to 1 %,
//   50 ppm/C, -20 and 60 C, the drift taken from 25 C.
// Definitions, each from unrounded operands, then rounded for display:
//   IdealExact    = the ideal sizing's sense resistor before it is rounded,
//                   to 5 significant digits; candidates and Deviation use it
//                   unrounded: Deviation = (R - exact) / exact x 100, "####0.00"
//   Budget        = per candidate, from its own tolerance and TCR (a stock
//                   part's, else the inputs'): Drift = TCR x max(|Tmin - 25|,
//                   |Tmax - 25|) x 10^-4, WorstCase = tolerance + Drift, Rss =
//                   sqrt(tolerance^2 + Drift^2), all "####0.000"; ChargeError =
//                   capacity x WorstCase / 100, mAh, "####0.00"
//   M             = the smallest of the ladder whose full-scale ACR as shown
//                   is at least capacity x (1 + W/100), W the WorstCase shown
//                   (0 when the budget has a bad input), else 128; the
//                   candidate is sized by SizeFromResistorAndPreScaler with its
//                   resistor's text, so MaxCurrent, ChargeLsb and FullScaleAcr
//                   are those that command shows
//   CurrentMargin = (MaxCurrent / current - 1) x 100, RegisterMargin =
//                   (FullScaleAcr / capacity - 1) x 100, %, from the shown
//                   figures, "####0.00"
//   CapacityShare = 100 x capacity / ACR as the ideal report's share
//   Power, PeakPower = I^2 x R / 10^6, mW, "####0.000", at the maximum and
//                   the peak current; SenseVoltage = peak x R / 1000, mV
//   Rating        = a stock part's own, else the smallest of kRatingsWatt at
//                   least max(2 x Power, PeakPower); absent when 5 W is too small
//   Breaks, in this order, each judged on the shown figures:
//     current   unless MaxCurrent >= current x (1 + W/100)
//     peak      unless MaxCurrent >= peak x (1 + W/100), when a peak above
//               the current is given
//     register  unless FullScaleAcr >= capacity x (1 + W/100)
//     power     unless a stock part's own rating >= max(2 x Power, PeakPower)
//   Recommended   = the one fitting candidate preferred: stock first, then
//                   E24, E48, E96, E192; within a group the smallest
//                   |Deviation|, then the lower resistor, then the first in
//                   the library; none when nothing fits or an input is at fault
// Faults, from the guard on:
//   Guarded (the whole sizing): CURRENT or CAPACITY is "" or "0".
//   Failed (the whole sizing): the ideal sizing failed (ExplainIdealFailure's
//     words), or its resistor is not above 0, or a series or stock value
//     cannot be sized (1e-320 mOhm), or a series candidate's maximum current
//     rounds to 0 mA (a current of 0.001 mA with a capacity of 0.001 mAh asks
//     for 47000000 mOhm).
//   An input at fault that blanks only what hangs on it, in PartsSizing::Faults:
//     Peak (no number, not above 0, too large): the peak figures, ratings,
//       verdicts and recommendation;
//     Tolerance, Tcr, Tmin, Tmax (no number, beyond range, below 0, Tmin
//       above Tmax, a budget beyond range): the budgets, verdicts and
//       recommendation, not the candidates' resistors, M and figures;
//     Stock (a value whose power leaves the double range): its candidates.
//   A stock value or row that cannot be read is dropped alone (Dropped).
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sizing/preferred_values.h"
#include "sizing/result.h"
#include "sizing/stock_library.h"

namespace kvg {

struct PartsRequest {
  std::string_view Current = {};   // mA
  std::string_view Capacity = {};  // mAh
  std::string_view Peak = {};      // mA; "": the maximum current
  std::string_view Stock = {};     // a library (sizing/stock_library.h); "": none
  std::string_view Tolerance = "1";  // %
  std::string_view Tcr = "50";       // ppm/C
  std::string_view Tmin = "-20";     // C
  std::string_view Tmax = "60";      // C
  std::optional<Series> OnlySeries = {};  // none: all four
};

// The inputs of a request, to name the one at fault.
enum class PartsInput { Current, Capacity, Peak, Stock, Tolerance, Tcr, Tmin, Tmax };

struct PartsError {
  enum class Kind { Guarded, BadInput, Failed };
  Kind kind = Kind::Failed;
  PartsInput input = PartsInput::Current;  // the input at fault
  std::string text;                        // that input's text as given (a stock fault: the value's)
  std::string explanation;                 // "" for Guarded: the caller words its own guard
};

enum class Side { Below, Above };
std::string_view SideName(Side side);  // "below", "above"
inline constexpr std::string_view kStockName = "stock";

struct AccuracyBudget {
  double Tolerance = 0;    // %, as read
  double Tcr = 0;          // ppm/C, as read
  double Drift = 0;
  double WorstCase = 0;
  double Rss = 0;
  double ChargeError = 0;
};

// One failed check, with what the part has and what it needs: % of margin,
// or W for the power rating.
struct Break {
  enum class Check { Current, Peak, Register, Power };
  Check check = Check::Current;
  double has = 0;
  double needs = 0;
};
std::string_view CheckName(Break::Check check);  // "current", "peak", "register", "power"

struct PartCandidate {
  std::string_view Series;           // "E24" ... "E192", or "stock"
  kvg::Side Side = Side::Below;
  std::string Part;                  // a stock part's name; "" for none
  std::size_t Line = 0;              // a stock part's line in the library
  double Resistor = 0;               // mOhm, the value as its text reads
  std::string_view PreScalerText;    // "1" ... "128"
  double PreScaler = 0;
  double MaxCurrent = 0;             // mA
  double ChargeLsb = 0;              // uAh
  double FullScaleAcr = 0;           // mAh
  std::optional<double> CapacityShare;
  double Deviation = 0;
  double CurrentMargin = 0;          // %
  double RegisterMargin = 0;         // %
  std::optional<double> PeakMargin;  // %, (MaxCurrent / peak - 1) x 100, for a peak above the current
  double Power = 0;
  std::optional<double> PeakPower;     // absent when the peak is at fault
  std::optional<double> SenseVoltage;
  std::optional<double> Rating;        // W
  bool OwnRating = false;              // a stock part's, which it must meet
  std::optional<AccuracyBudget> Budget;  // absent when a budget input is at fault
  std::optional<std::vector<Break>> Breaks;  // absent when a verdict cannot be given
  bool Recommended = false;
  std::optional<bool> Fits() const {
    if (!Breaks) return std::nullopt;
    return Breaks->empty();
  }
};

// A series or the stock with no value on one side.
struct MissingCandidate {
  std::string_view Series;
  kvg::Side Side = Side::Below;
};

struct PartsSizing {
  double IdealResistor = 0;  // mOhm, the ideal sizing's SenseResistor
  double IdealExact = 0;     // mOhm, unrounded, to 5 significant digits
  double Current = 0, Capacity = 0, Peak = 0;  // as read; Peak is the current when none is given
  bool PeakGiven = false;
  std::vector<PartCandidate> Candidates;  // series in order, then the stock; below before above
  std::vector<MissingCandidate> Missing;
  std::optional<AccuracyBudget> Accuracy;  // with the inputs' tolerance and TCR
  std::vector<PartsError> Faults;          // inputs at fault that blank a part of the figures
  std::vector<StockDrop> Dropped;          // stock values or rows that could not be read
  std::optional<std::size_t> Recommended;  // index into Candidates
};

using PartsOutcome = Result<PartsSizing, PartsError>;

PartsOutcome SizeParts(const PartsRequest& request);

// The ratings offered, in W, smallest first.
inline constexpr double kRatingsWatt[] = {0.05, 0.0625, 0.1, 0.125, 0.25, 0.5, 1, 2, 3, 5};

}  // namespace kvg
