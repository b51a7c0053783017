/*
 * Turns the inputs of either sizing command into a finished record. A command checks its guards
 * first, then a Recording appends the writes to the record as the sizing's figures allow, and the
 * bar or a failure closes them. Finish has to come last, because it derives the spoken parts and
 * the chart's description from the writes, the marker slot and the bar already in the record. With
 * FiguresOnly the texts are left out, while hidden inputs, failures and the bar's width are still
 * recorded.
 */
#include "form/commands.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <span>
#include <string_view>
#include <utility>

#include "form/captions.h"
#include "form/descriptions.h"
#include "sizing/coordinate.h"
#include "sizing/failure_text.h"
#include "sizing/number_text.h"
#include "sizing/register_share.h"
#include "sizing/shown_text.h"

namespace kvg::form {
namespace {

std::string Captioned(std::string_view prefix, double value) {
  const std::string shown = NumberText(value);
  // Sized once for both pieces; the inner copy returns the end of the prefix, which is where the
  // outer one puts the number.
  std::string caption(prefix.size() + shown.size(), '\0');
  std::copy(shown.begin(), shown.end(), std::copy(prefix.begin(), prefix.end(), caption.begin()));
  return caption;
}

class Recording {
 public:
  Recording(CommandRecord& record, Detail detail) : record_(record), texts_(detail == Detail::Texts) {
    // The ideal command with a recomputed resistor: 2 x 3 resistor writes, 3 for the pre-scaler,
    // then Charge LSB, full scale and capacity make 12.
    if (texts_) record_.writes.reserve(12);  // the most a command writes
  }

  // The texts are made only for a caller that draws them.
  void Caption(const Control& control, std::string_view prefix, double value) {
    if (texts_) record_.writes.push_back({&control, Captioned(prefix, value)});
  }
  void Figure(const Control& control, double value) {
    if (texts_) record_.writes.push_back({&control, NumberText(value)});
  }
  void Text(const Control& control, std::string_view prefix, std::string_view text) {
    if (texts_) record_.writes.push_back({&control, std::string(prefix).append(text)});
  }

  // Every caller is told, a batch too: the figures are sized all the same.
  void WarnOfHidden(std::initializer_list<std::pair<const Quantity&, Input>> inputs) {
    for (const auto& [quantity, input] : inputs) {
      if (std::string warning = ExplainHiddenCharacters(quantity, input); !warning.empty())
        record_.hidden.push_back(std::move(warning));
    }
  }

  // The caption is written before the width, which may still fail. It says
  // the capacity the bar is drawn for: a text that hides a character could
  // pass for another number, so its value is written instead.
  void ShowCapacityBar(double fullScaleAcr, Input capacity, double line1X1, double line1X2) {
    if (!HoldsHiddenCharacter(capacity.text)) {
      Text(kBattCapLbl, caption::kBatteryCapacity, capacity.text);
    } else if (std::isfinite(capacity.value)) {
      Caption(kBattCapLbl, caption::kBatteryCapacity, capacity.value);
    } else {
      // With no finite value to write in its place, the text itself is shown, escaped.
      Text(kBattCapLbl, caption::kBatteryCapacity, Escaped(capacity.text));
    }
    // The share, its width and its percentage can each be missing, and any of these falls through
    // to Fail below. Width and percentage are stored together, so a record never holds one without
    // the other.
    if (const auto share = ShareOfRegister(fullScaleAcr, capacity.value)) {
      const auto width = share->Of(line1X2 - line1X1);
      const auto percent = share->Percent();
      if (width && percent) {
        record_.barWidthTwips = ToCoordinate(*width);
        record_.sharePercent = *percent;
        if (texts_) {
          record_.barValue = ShareValue(*percent);
          record_.barDescription = ShareSentence(*percent);
        }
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
    if (!texts_) return;
    const int shown[] = {record_.markerSlot};
    // At slot -1 the span has length 0, so the description says that no arrow is shown and the -1
    // is never looked up.
    record_.chartDescription = MarkersDescription(std::span(shown, record_.markerSlot >= 0 ? 1 : 0));
    std::vector<Spoken>& spoken = record_.spoken;
    const std::vector<Written>& writes = record_.writes;
    spoken.reserve(writes.size() + 1);
    for (std::size_t i = 0; i < writes.size(); ++i) {
      if (writes[i].control->kind != Kind::Label) continue;
      // Captions are matched by control, not by text. A label written at index 0 and again at 5
      // keeps its first place in spoken, but its entry then points at 5, the later text.
      const auto noted = std::find_if(spoken.begin(), spoken.end(),
                                      [&](Spoken part) { return writes[part.write].control == writes[i].control; });
      if (noted == spoken.end()) {
        spoken.push_back({i});
      } else {
        noted->write = i;
      }
    }
    // TextOf reads barDescription for this part; it is filled in whenever the width is set and
    // texts are wanted, as they are past the return above.
    if (record_.barWidthTwips) spoken.push_back({Spoken::kBar});
    for (const Spoken part : spoken)
      if (part.write == Spoken::kBar || writes[part.write].control->shown)
        AppendSpokenPart(record_.announcement, record_.TextOf(part));
  }

 private:
  // Held by reference, so the record must outlive the Recording and stay in place while it is
  // used.
  CommandRecord& record_;
  bool texts_;
};

// Returns before any Recording exists, so a stopped record carries no hidden-input warnings. It
// keeps the address of the control, which must outlive it.
CommandRecord Stopped(const Control& box) {
  CommandRecord record;
  record.stopped = true;
  record.stoppedAt = &box;
  record.chartDescription = MarkersDescription({});
  return record;
}

}  // namespace

std::string MessageOf(const CommandRecord& record) {
  std::string message;
  for (const std::string& sentence : record.hidden) message.append(message.empty() ? "" : " ").append(sentence);
  if (record.trouble != Trouble::None) message.append(message.empty() ? "" : " ").append(record.failure);
  return message;
}

CommandRecord IdealCommand(Input current, Input capacity, double line1X1, double line1X2, Detail detail) {
  // The current is tested first: when both boxes match, stoppedAt names kImaxTxt.
  if (IsEmptyOrZeroText(current.text)) return Stopped(kImaxTxt);
  if (IsEmptyOrZeroText(capacity.text)) return Stopped(kBattCapTxt);

  CommandRecord record;
  Recording out(record, detail);
  out.WarnOfHidden({{kMaximumCurrent, current}, {kBatteryCapacity, capacity}});
  // The sizing is stored in the record and read through references into it, so record.ideal must
  // not be reset or assigned again below.
  const IdealProgress& progress = record.ideal.emplace(SizeIdealProgress(current, capacity));
  const IdealSizing& s = progress.Figures;
  const auto writeResistor = [&out](double resistor) {
    out.Caption(kSnsRLbl, caption::kSenseResistor, resistor);
    out.Figure(kSnsRtxt, resistor);
    out.Caption(kSnsRCalcLbl, caption::kSenseResistor, resistor);
  };
  // Stages compare in order, so reaching a later one also passes the tests for those before it.
  // Each figure is written only once its stage is reached, which keeps a partial result to what
  // was computed.
  if (progress.Reached >= IdealStage::ResistorFromCurrent) writeResistor(s.ResistorFromCurrent);
  if (progress.Reached >= IdealStage::IdealPreScaler) {
    out.Caption(kPreSclrLbl, caption::kIdealPreScaler, s.IdealPreScaler);
  }
  if (progress.Reached >= IdealStage::PreScaler) {
    out.Text(kPreSclrComb, "", s.PreScalerText);
    // The same three controls are written again, not edited in place, so the record replays both
    // values: for 100 mA and 1000 mAh first 50 mV / 100 mA = 500 mOhm, then 278.53.
    if (s.ResistorRecomputed) writeResistor(s.SenseResistor);
    record.markerSlot = s.MarkerSlot;
    out.Text(kPreSclrCalcLbl, caption::kPreScaler, s.PreScalerText);
  }
  if (progress.Reached >= IdealStage::ChargeScale) {
    out.Caption(kChrgLSBlbl, caption::kChargeLsb, s.ChargeLsb);
    out.Caption(kACRLbl, caption::kFullScaleAcr, s.FullScaleAcr);
  }
  if (progress.StoppedBy) {
    out.Fail(Trouble::Sizing, ExplainIdealFailure(progress, current, capacity));
  } else {
    out.ShowCapacityBar(s.FullScaleAcr, capacity, line1X1, line1X2);
  }
  out.Finish();
  return record;
}

CommandRecord AdjustedCommand(Input resistor, Input preScaler, Input capacity, double line1X1, double line1X2,
                              Detail detail) {
  // Only the resistor is guarded. The capacity serves just the bar here, so one that gives no
  // share ends in Trouble::Share with the figures already written.
  if (IsEmptyOrZeroText(resistor.text)) return Stopped(kSnsRtxt);

  CommandRecord record;
  Recording out(record, detail);
  out.WarnOfHidden({{kSenseResistor, resistor}, {kPreScalerM, preScaler}, {kBatteryCapacity, capacity}});
  const auto sized = SizeFromResistorAndPreScaler(resistor, preScaler.value);
  // Unlike the ideal command's stages, this sizing gives all its figures or none, so a failure
  // leaves no writes and record.adjusted unset.
  if (!sized) {
    out.Fail(Trouble::Sizing, ExplainAdjustedFailure(sized.failure(), resistor));
  } else {
    record.adjusted = *sized;
    out.Caption(kMaxIlbl, caption::kMaxCurrent, sized->MaxCurrent);
    out.Figure(kImaxTxt, sized->MaxCurrent);
    out.Caption(kChrgLSBlbl, caption::kChargeLsb, sized->ChargeLsb);
    out.Caption(kACRLbl, caption::kFullScaleAcr, sized->FullScaleAcr);
    out.ShowCapacityBar(sized->FullScaleAcr, capacity, line1X1, line1X2);
  }
  // This command leaves markerSlot at -1, so the chart is described as having no arrow.
  out.Finish();
  return record;
}

}  // namespace kvg::form
