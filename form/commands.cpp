#include "form/commands.h"

#include <algorithm>

#include "form/captions.h"
#include "sizing/adjusted_sizing.h"
#include "sizing/coordinate.h"
#include "sizing/failure_text.h"
#include "sizing/number_text.h"
#include "sizing/register_share.h"

namespace kvg::form {
namespace {

std::string Captioned(std::string_view prefix, double value) {
  const std::string shown = NumberText(value);
  std::string caption(prefix.size() + shown.size(), '\0');
  std::copy(shown.begin(), shown.end(), std::copy(prefix.begin(), prefix.end(), caption.begin()));
  return caption;
}

// The caption is written before the width, which may still fail.
void ShowCapacityBar(double fullScaleAcr, std::string_view capacityText, double line1X1, double line1X2,
                     CommandView& view) {
  view.Write(kBattCapLbl, std::string(caption::kBatteryCapacity) + std::string(capacityText));
  if (const auto share = ShareOfRegister(fullScaleAcr, ReadNumber(capacityText))) {
    if (const auto width = share->Of(line1X2 - line1X1)) return view.SizeBar(ToCoordinate(*width));
  }
  view.Warn(ExplainShareFailure(capacityText));
}

}  // namespace

bool RunIdealCommand(std::string_view currentText, std::string_view capacityText, double line1X1, double line1X2,
                     CommandView& view, const PreScalerList& list) {
  const bool capacityStops = IsEmptyOrZeroText(capacityText);
  const bool currentStops = IsEmptyOrZeroText(currentText);
  if (capacityStops || currentStops) return false;

  const IdealProgress progress = SizeIdealProgress(currentText, capacityText, list);
  const IdealSizing& s = progress.Figures;
  const auto writeResistor = [&view](double resistor) {
    view.Write(kSnsRLbl, Captioned(caption::kSenseResistor, resistor));
    view.Write(kSnsRtxt, NumberText(resistor));
    view.Write(kSnsRCalcLbl, Captioned(caption::kSenseResistor, resistor));
  };
  if (progress.Reached >= IdealStage::ResistorFromCurrent) writeResistor(s.ResistorFromCurrent);
  if (progress.Reached >= IdealStage::IdealPreScaler) {
    view.Write(kPreSclrLbl, Captioned(caption::kIdealPreScaler, s.IdealPreScaler));
  }
  if (progress.Reached >= IdealStage::PreScaler) {
    view.Write(kPreSclrComb, s.PreScalerText);
    if (s.ResistorRecomputed) writeResistor(s.SenseResistor);
    view.ShowMarker(s.MarkerSlot);
    view.Write(kPreSclrCalcLbl, std::string(caption::kPreScaler) + s.PreScalerText);
  }
  if (progress.Reached >= IdealStage::ChargeScale) {
    view.Write(kChrgLSBlbl, Captioned(caption::kChargeLsb, s.ChargeLsb));
    view.Write(kACRLbl, Captioned(caption::kFullScaleAcr, s.FullScaleAcr));
  }
  if (progress.StoppedBy) {
    view.Warn(ExplainIdealFailure(progress, currentText, capacityText));
  } else {
    ShowCapacityBar(s.FullScaleAcr, capacityText, line1X1, line1X2, view);
  }
  return true;
}

bool RunAdjustedCommand(std::string_view resistorText, std::string_view preScalerText,
                        std::string_view capacityText, double line1X1, double line1X2, CommandView& view) {
  if (IsEmptyOrZeroText(resistorText)) return false;

  const auto sized = SizeFromResistorAndPreScaler(resistorText, ReadNumber(preScalerText));
  if (!sized) {
    view.Warn(ExplainAdjustedFailure(sized.failure(), resistorText));
    return true;
  }
  view.Write(kMaxIlbl, Captioned(caption::kMaxCurrent, sized->MaxCurrent));
  view.Write(kImaxTxt, NumberText(sized->MaxCurrent));
  view.Write(kChrgLSBlbl, Captioned(caption::kChargeLsb, sized->ChargeLsb));
  view.Write(kACRLbl, Captioned(caption::kFullScaleAcr, sized->FullScaleAcr));
  ShowCapacityBar(sized->FullScaleAcr, capacityText, line1X1, line1X2, view);
  return true;
}

}  // namespace kvg::form
