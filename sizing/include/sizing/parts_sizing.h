// Real parts for an ideal sizing: for each preferred-value series (and a
// stock list), the nearest resistor below and above the ideal sense
// resistor, the gauge re-sized with it, the power it takes and what it
// breaks; and the charge error its tolerance and drift bring.
//   SizeParts({.Current = "100", .Capacity = "1000"}): ideal resistor 278.53
//   mOhm; E24 below is 270 mOhm with M = 128 (M = 64 would hold only 515.79
//   mAh): 185.19 mA, 15.741 uAh, 1031.58 mAh, a share of 96.94 %, a deviation
//   of -3.06 %, 2.7 mW at 100 mA, 27 mV at the peak, a 0.05 W rating, fits;
//   E24 above is 300 mOhm: 166.67 mA, 928.43 mAh, so it breaks the register.
// Every input is a text read by its leading number, as the boxes are read.
//   Peak "": the maximum current. Stock "250, 270,300": three values; empty
//   fields are skipped. Tolerance, Tcr, Tmin, Tmax default to 1 %, 50 ppm/C,
//   -20 and 60 C, the drift taken from 25 C.
// A candidate is sized by SizeFromResistorAndPreScaler with its resistor's
// text (NumberText, "2.74"), so its MaxCurrent, ChargeLsb and FullScaleAcr
// are those that command shows for it. Its M is the smallest of the ladder
// whose full-scale ACR as shown is at least the capacity, else 128.
// Figures, each computed from unrounded operands and then rounded for display:
//   CapacityShare = 100 x capacity / ACR as the ideal report's share,
//                   "####0.00"; absent where that share is (no bar drawn)
//   Deviation     = (candidate - ideal) / ideal x 100, %, "####0.00"
//   Power         = I^2 x R / 10^6 at the maximum current, mW, "####0.000"
//   PeakPower     = the same at the peak current, mW, "####0.000"
//   SenseVoltage  = peak x R / 1000, mV, "####0.00" (full scale is 50 mV)
//   Rating        = the smallest of 0.05 ... 5 W at least twice Power as
//                   shown; absent when 5 W is too small
//   Breaks        = current (MaxCurrent as shown below the maximum current),
//                   register (ACR as shown below the capacity)
// The accuracy budget, from the unrounded drift:
//   Drift = TCR x max(|Tmin - 25|, |Tmax - 25|) x 10^-4, %, "####0.000":
//           0.225 by default; WorstCase = tolerance + Drift, 1.225;
//   Rss = sqrt(tolerance^2 + Drift^2), 1.025, both "####0.000";
//   ChargeError = capacity x WorstCase / 100, mAh, "####0.00": 12.25 for 1000.
// It is the sense resistor's share of the charge error, not the gauge's own.
// Trouble, in the order it is checked:
//   Guarded:  CURRENT or CAPACITY is "" or "0", where the command stops.
//   BadInput: an option that is no number (Tolerance "abc"), beyond the double
//             range, a tolerance or TCR below 0, Tmin above Tmax, a stock value
//             not above 0.
//   Failed:   the ideal sizing failed (ExplainIdealFailure's words), its
//             resistor is not above 0 so has no preferred value, a figure
//             leaves the double range (a peak current of 1e200 mA), or a
//             candidate's maximum current rounds to 0 mA (a current of 0.001 mA
//             with a capacity of 0.001 mAh asks for 47000000 mOhm).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "sizing/preferred_values.h"

namespace kvg {

struct PartsRequest {
  std::string_view Current = {};   // mA
  std::string_view Capacity = {};  // mAh
  std::string_view Peak = {};      // mA; "": the maximum current
  std::string_view Stock = {};     // mOhm, separated by commas; "": none
  std::string_view Tolerance = "1";  // %
  std::string_view Tcr = "50";       // ppm/C
  std::string_view Tmin = "-20";     // C
  std::string_view Tmax = "60";      // C
  std::optional<Series> OnlySeries = {};  // none: all four
};

enum class Side { Below, Above };
std::string_view SideName(Side side);  // "below", "above"
inline constexpr std::string_view kStockName = "stock";

struct PartCandidate {
  std::string_view Series;           // "E24" ... "E192", or "stock"
  kvg::Side Side = Side::Below;
  double Resistor = 0;               // mOhm, the value as its text reads
  std::string_view PreScalerText;    // "1" ... "128"
  double PreScaler = 0;
  double MaxCurrent = 0;             // mA
  double ChargeLsb = 0;              // uAh
  double FullScaleAcr = 0;           // mAh
  std::optional<double> CapacityShare;
  double Deviation = 0;
  double Power = 0;
  double PeakPower = 0;
  double SenseVoltage = 0;
  std::optional<double> Rating;      // W
  bool BreaksCurrent = false;
  bool BreaksRegister = false;
  bool Fits() const { return !BreaksCurrent && !BreaksRegister; }
};

// A series or the stock with no value on one side.
struct MissingCandidate {
  std::string_view Series;
  kvg::Side Side = Side::Below;
};

struct AccuracyBudget {
  double Tolerance = 0;    // %, as read
  double Tcr = 0;          // ppm/C, as read
  double Drift = 0;
  double WorstCase = 0;
  double Rss = 0;
  double ChargeError = 0;
};

struct PartsSizing {
  double IdealResistor = 0;  // mOhm, the ideal sizing's SenseResistor
  std::vector<PartCandidate> Candidates;  // series in order, then the stock; below before above
  std::vector<MissingCandidate> Missing;
  AccuracyBudget Accuracy;
};

struct PartsTrouble {
  enum class Kind { Guarded, BadInput, Failed };
  Kind kind = Kind::Failed;
  std::string explanation;  // empty for Guarded: the caller names the input
};

using PartsOutcome = std::variant<PartsSizing, PartsTrouble>;

PartsOutcome SizeParts(const PartsRequest& request);

// The ratings offered, in W, smallest first.
inline constexpr double kRatingsWatt[] = {0.05, 0.0625, 0.1, 0.125, 0.25, 0.5, 1, 2, 3, 5};

}  // namespace kvg
