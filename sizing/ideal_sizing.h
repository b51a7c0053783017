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
// The command that shows the figures writes them between the four stages, so
// the stages are offered too; run in order they give the same record.
#pragma once

#include <string>
#include <string_view>

#include "sizing/outcome.h"

namespace kvg {

struct IdealSizing {
  double ResistorFromCurrent = 0;  // mOhm, "###0.00"
  double SenseResistor = 0;        // mOhm, "###0.00"; the recomputed one in slot 8
  bool ResistorRecomputed = false;
  double IdealPreScaler = 0;       // "####0.00"
  std::string PreScalerText;       // "1" ... "128", as the prescaler list writes it
  double PreScaler = 0;
  int MarkerSlot = 0;              // 0..8
  double ChargeLsb = 0;            // uAh, "####0.000"
  double FullScaleAcr = 0;         // mAh, "####0.00"
};

Outcome<IdealSizing> SizeFromCurrentAndCapacity(std::string_view currentText, std::string_view capacityText);

// Stage 1: the current-based resistor.
struct CurrentResistor {
  double Current = 0;              // mA as read
  double UnroundedResistor = 0;    // 50 / I x 1000, feeds the ideal M
  double ResistorFromCurrent = 0;  // rounded, feeds the charge LSB
};
Outcome<CurrentResistor> SizeResistorFromCurrent(std::string_view currentText);

// Stage 2: the ideal prescaler.
struct IdealPreScalerStage {
  double Capacity = 0;  // mAh as read
  double IdealPreScaler = 0;
};
Outcome<IdealPreScalerStage> SizeIdealPreScaler(const CurrentResistor& resistor, std::string_view capacityText);

// Stage 3: the prescaler ladder, and the capacity-limited resistor in slot 8.
struct PreScalerChoice {
  std::string PreScalerText;
  int MarkerSlot = 0;
  double SenseResistor = 0;
  bool ResistorRecomputed = false;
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
