#include "form/commands.h"

#include <algorithm>
#include <string_view>

#include "form/captions.h"
#include "form/descriptions.h"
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

class Recording {
 public:
  explicit Recording(CommandRecord& record) : record_(record) { record_.writes.reserve(12); }  // the most a command writes

  void Write(const Control& control, std::string text) { record_.writes.push_back({&control, std::move(text)}); }

  // The caption is written before the width, which may still fail.
  void ShowCapacityBar(double fullScaleAcr, Input capacity, double line1X1, double line1X2) {
    Write(kBattCapLbl, std::string(caption::kBatteryCapacity) + std::string(capacity.text));
    if (const auto share = ShareOfRegister(fullScaleAcr, capacity.value)) {
      const auto width = share->Of(line1X2 - line1X1);
      const auto percent = share->Percent();
      if (width && percent) {
        record_.barWidthTwips = ToCoordinate(*width);
        record_.sharePercent = *percent;
        record_.barValue = ShareValue(*percent);
        record_.barDescription = ShareSentence(*percent);
        return;
      }
    }
    Fail(Trouble::Share, ExplainShareFailure(capacity));
  }

  void Fail(Trouble trouble, std::string explanation) {
    record_.trouble = trouble;
    record_.failure = std::move(explanation);
  }

  // What a screen reader hears: each caption written, once, in the order
  // first written and with its last text, then the bar's sentence. The
  // announcement holds those the layout shows; a window that shows more says
  // those too.
  void Finish() {
    record_.chartDescription = record_.markerSlot >= 0 ? ArrowName(record_.markerSlot) : std::string(kNoArrow);
    std::vector<Spoken>& spoken = record_.spoken;
    const std::vector<Written>& writes = record_.writes;
    spoken.reserve(writes.size() + 1);
    for (std::size_t i = 0; i < writes.size(); ++i) {
      if (writes[i].control->kind != Kind::Label) continue;
      const auto noted = std::find_if(spoken.begin(), spoken.end(),
                                      [&](Spoken part) { return writes[part.write].control == writes[i].control; });
      if (noted == spoken.end()) {
        spoken.push_back({i});
      } else {
        noted->write = i;
      }
    }
    if (record_.barWidthTwips) spoken.push_back({Spoken::kBar});
    for (const Spoken part : spoken)
      if (part.write == Spoken::kBar || writes[part.write].control->shown)
        AppendSpokenPart(record_.announcement, record_.TextOf(part));
  }

 private:
  CommandRecord& record_;
};

CommandRecord Stopped(const Control& box) {
  CommandRecord record;
  record.stopped = true;
  record.stoppedAt = &box;
  record.chartDescription = std::string(kNoArrow);
  return record;
}

}  // namespace

CommandRecord IdealCommand(Input current, Input capacity, double line1X1, double line1X2) {
  if (IsEmptyOrZeroText(current.text)) return Stopped(kImaxTxt);
  if (IsEmptyOrZeroText(capacity.text)) return Stopped(kBattCapTxt);

  CommandRecord record;
  Recording out(record);
  const IdealProgress& progress = record.ideal.emplace(SizeIdealProgress(current, capacity));
  const IdealSizing& s = progress.Figures;
  const auto writeResistor = [&out](double resistor) {
    out.Write(kSnsRLbl, Captioned(caption::kSenseResistor, resistor));
    out.Write(kSnsRtxt, NumberText(resistor));
    out.Write(kSnsRCalcLbl, Captioned(caption::kSenseResistor, resistor));
  };
  if (progress.Reached >= IdealStage::ResistorFromCurrent) writeResistor(s.ResistorFromCurrent);
  if (progress.Reached >= IdealStage::IdealPreScaler) {
    out.Write(kPreSclrLbl, Captioned(caption::kIdealPreScaler, s.IdealPreScaler));
  }
  if (progress.Reached >= IdealStage::PreScaler) {
    out.Write(kPreSclrComb, s.PreScalerText);
    if (s.ResistorRecomputed) writeResistor(s.SenseResistor);
    record.markerSlot = s.MarkerSlot;
    out.Write(kPreSclrCalcLbl, std::string(caption::kPreScaler) + s.PreScalerText);
  }
  if (progress.Reached >= IdealStage::ChargeScale) {
    out.Write(kChrgLSBlbl, Captioned(caption::kChargeLsb, s.ChargeLsb));
    out.Write(kACRLbl, Captioned(caption::kFullScaleAcr, s.FullScaleAcr));
  }
  if (progress.StoppedBy) {
    out.Fail(Trouble::Sizing, ExplainIdealFailure(progress, current, capacity));
  } else {
    out.ShowCapacityBar(s.FullScaleAcr, capacity, line1X1, line1X2);
  }
  out.Finish();
  return record;
}

CommandRecord AdjustedCommand(Input resistor, Input preScaler, Input capacity, double line1X1, double line1X2) {
  if (IsEmptyOrZeroText(resistor.text)) return Stopped(kSnsRtxt);

  CommandRecord record;
  Recording out(record);
  const auto sized = SizeFromResistorAndPreScaler(resistor, preScaler.value);
  if (!sized) {
    out.Fail(Trouble::Sizing, ExplainAdjustedFailure(sized.failure(), resistor));
  } else {
    record.adjusted = *sized;
    out.Write(kMaxIlbl, Captioned(caption::kMaxCurrent, sized->MaxCurrent));
    out.Write(kImaxTxt, NumberText(sized->MaxCurrent));
    out.Write(kChrgLSBlbl, Captioned(caption::kChargeLsb, sized->ChargeLsb));
    out.Write(kACRLbl, Captioned(caption::kFullScaleAcr, sized->FullScaleAcr));
    out.ShowCapacityBar(sized->FullScaleAcr, capacity, line1X1, line1X2);
  }
  out.Finish();
  return record;
}

}  // namespace kvg::form
