// Ideal sizing: from the maximum current (mA) and the battery capacity (mAh),
// as typed, the sense resistor, the prescaler M with its chart marker, the
// charge LSB and the full-scale ACR.
//   SizeFromCurrentAndCapacity("100", "1000") gives a resistor of 500 mOhm
//   from the current, an ideal M of 229.78, M = 128 in marker slot 8 (more
//   than 5.5 h of capacity), so a resistor recomputed from the capacity of
//   278.53 mOhm, a charge LSB of 15.259 uAh and a full-scale ACR of 999.99 mAh.
// Each formula runs in double precision in the order the chip's formulas
// write it; rounded and unrounded values feed exactly the steps noted below.
// Neither text may be "" or "0" (the command's guard has stopped those); any
// other text is read by its leading number, and a formula that divides by
// zero or leaves the double range fails the sizing instead of giving a figure.
//
// The command that shows the figures shows those of every stage reached even
// when a later one fails, so SizeIdealProgress says how far it got:
//   SizeIdealProgress("100000000", "1000") reaches IdealStage::PreScaler (a
//   resistor of 0 mOhm, M = 1) and stops at Failure::ChargeLsb.
// The charge is sized with the chosen step's M, as its text reads back.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "sizing/input.h"
#include "sizing/outcome.h"

namespace kvg {

struct IdealSizing {
  double ResistorFromCurrent = 0;  // mOhm, "###0.00"
  double SenseResistor = 0;        // mOhm, "###0.00"; the recomputed one in slot 8
  bool ResistorRecomputed = false;
  double IdealPreScaler = 0;       // "####0.00"
  std::string PreScalerText;       // "1" ... "128", the chosen step's text
  double PreScaler = 0;            // M as its text reads back
  int MarkerSlot = 0;              // 0..8
  double ChargeLsb = 0;            // uAh, "####0.000"
  double FullScaleAcr = 0;         // mAh, "####0.00"
  double ExactSenseResistor = 0;   // mOhm, SenseResistor before it is rounded
};

// The stages in the order they run; each fills the figures after its name.
enum class IdealStage {
  None,
  ResistorFromCurrent,  // ResistorFromCurrent
  IdealPreScaler,       // IdealPreScaler
  PreScaler,            // PreScalerText, PreScaler, MarkerSlot, SenseResistor, ResistorRecomputed
  ChargeScale,          // ChargeLsb, FullScaleAcr: the record is whole
};

struct IdealProgress {
  IdealSizing Figures;                 // those of the stages reached; the rest keep their defaults
  IdealStage Reached = IdealStage::None;
  std::optional<Failure> StoppedBy;    // the formula that failed in the stage after Reached
};

IdealProgress SizeIdealProgress(Input current, Input capacity);

// The whole record or the failure, for callers that show no partial figures.
Outcome<IdealSizing> SizeFromCurrentAndCapacity(Input current, Input capacity);

// The stages one by one, for tests of a single formula.

// Stage 1: the current-based resistor.
struct CurrentResistor {
  double Current = 0;              // mA as read
  double UnroundedResistor = 0;    // 50 / I x 1000, feeds the ideal M
  double ResistorFromCurrent = 0;  // rounded, feeds the charge LSB
};
Outcome<CurrentResistor> SizeResistorFromCurrent(Input current);

// Stage 2: the ideal prescaler.
struct IdealPreScalerStage {
  double Capacity = 0;  // mAh as read
  double IdealPreScaler = 0;
};
Outcome<IdealPreScalerStage> SizeIdealPreScaler(const CurrentResistor& resistor, Input capacity);

// Stage 3: the prescaler ladder, and the capacity-limited resistor in slot 8.
struct PreScalerChoice {
  std::string PreScalerText;
  int MarkerSlot = 0;
  double SenseResistor = 0;
  bool ResistorRecomputed = false;
  double ExactSenseResistor = 0;  // before rounding
};
Outcome<PreScalerChoice> ChoosePreScaler(const CurrentResistor& resistor, const IdealPreScalerStage& ideal);

// Stage 4: charge LSB and full-scale ACR from a resistor (mOhm) and M; the
// resistor is used as given.
struct ChargeScale {
  double ChargeLsb = 0;     // uAh
  double FullScaleAcr = 0;  // mAh
};
Outcome<ChargeScale> SizeChargeScale(double senseResistor, double preScaler);

}  // namespace kvg
