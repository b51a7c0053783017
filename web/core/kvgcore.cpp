// The two sizing commands for the web page, as the window runs them: the
// texts and captions they write, in the window's order, the arrow, the bar
// and the warning. web/core.js is the only caller; strings come in as UTF-8
// with their byte length (a pasted text may hold a NUL) and go out the same
// way, from a record that the caller frees.
#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstddef>
#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "form/captions.h"
#include "sizing/adjusted_sizing.h"
#include "sizing/failure_text.h"
#include "sizing/ideal_sizing.h"
#include "sizing/number_text.h"
#include "sizing/register_share.h"

namespace kvg {
namespace {

struct CommandResult {
  bool stopped = false;
  std::vector<std::pair<const char*, std::string>> writes;  // control name, text
  int markerSlot = -1;                                     // -1: no arrow
  bool barReached = false;
  double barWidthTwips = 0;
  bool failed = false;
  std::string failure;
};

std::string Captioned(std::string_view prefix, double value) { return std::string(prefix) + NumberText(value); }

class Command {
 public:
  Command(std::string_view capacityText, double line1X1, double line1X2)
      : capacityText_(capacityText), x1_(static_cast<float>(line1X1)), x2_(static_cast<float>(line1X2)) {}

  void Write(const char* control, std::string text) { result_.writes.emplace_back(control, std::move(text)); }
  void ShowMarker(int slot) { result_.markerSlot = slot; }
  void Fail(std::string explanation) {
    result_.failed = true;
    result_.failure = std::move(explanation);
  }

  // The caption is written before the width, which may still fail.
  Outcome<double> ShowCapacityBar(double fullScaleAcr) {
    Write("BattCapLbl", std::string(caption::kBatteryCapacity) + std::string(capacityText_));
    const auto share = ShareOfRegister(fullScaleAcr, ReadNumber(capacityText_));
    if (!share) return share.failure();
    const auto width = share->Of(double{x2_} - double{x1_});
    // A coordinate is a float, and past the float range the cast gives infinity.
    constexpr double kWidest = std::numeric_limits<float>::max();
    if (width) {
      result_.barReached = true;
      result_.barWidthTwips = static_cast<float>(std::clamp(*width, -kWidest, kWidest));
    }
    return width;
  }

  CommandResult Stop() {
    result_.stopped = true;
    return Finish();
  }
  CommandResult Finish() { return std::move(result_); }

 private:
  std::string_view capacityText_;
  float x1_;
  float x2_;
  CommandResult result_;
};

CommandResult SizeIdeal(std::string_view current, std::string_view capacity, double x1, double x2) {
  Command command(capacity, x1, x2);
  const bool capacityStops = IsEmptyOrZeroText(capacity);
  const bool currentStops = IsEmptyOrZeroText(current);
  if (capacityStops || currentStops) return command.Stop();

  // The list holds every text the ladder chooses, so it gives the text back.
  const auto throughTheList = [](std::string_view chosen) { return std::string(chosen); };
  const IdealProgress progress = SizeIdealProgress(current, capacity, throughTheList);
  const IdealSizing& s = progress.Figures;

  const auto writeResistor = [&](double resistor) {
    command.Write("SnsRLbl", Captioned(caption::kSenseResistor, resistor));
    command.Write("SnsRtxt", NumberText(resistor));
    command.Write("SnsRCalcLbl", Captioned(caption::kSenseResistor, resistor));
  };
  if (progress.Reached >= IdealStage::ResistorFromCurrent) writeResistor(s.ResistorFromCurrent);
  if (progress.Reached >= IdealStage::IdealPreScaler)
    command.Write("PreSclrLbl", Captioned(caption::kIdealPreScaler, s.IdealPreScaler));
  if (progress.Reached >= IdealStage::PreScaler) {
    command.Write("PreSclrComb", s.PreScalerText);
    if (s.ResistorRecomputed) writeResistor(s.SenseResistor);
    command.ShowMarker(s.MarkerSlot);
    command.Write("PreSclrCalcLbl", std::string(caption::kPreScaler) + s.PreScalerText);
  }
  if (progress.Reached >= IdealStage::ChargeScale) {
    command.Write("ChrgLSBlbl", Captioned(caption::kChargeLsb, s.ChargeLsb));
    command.Write("ACRLbl", Captioned(caption::kFullScaleAcr, s.FullScaleAcr));
  }
  if (progress.StoppedBy) {
    command.Fail(ExplainIdealFailure(progress, current, capacity));
    return command.Finish();
  }
  if (!command.ShowCapacityBar(s.FullScaleAcr)) command.Fail(ExplainShareFailure(capacity));
  return command.Finish();
}

CommandResult SizeAdjusted(std::string_view resistor, std::string_view preScalerText, std::string_view capacity,
                            double x1, double x2) {
  Command command(capacity, x1, x2);
  if (IsEmptyOrZeroText(resistor)) return command.Stop();

  const auto sized = SizeFromResistorAndPreScaler(resistor, ReadNumber(preScalerText));
  if (!sized) {
    command.Fail(ExplainAdjustedFailure(sized.failure(), resistor));
    return command.Finish();
  }
  command.Write("MaxIlbl", Captioned(caption::kMaxCurrent, sized->MaxCurrent));
  command.Write("ImaxTxt", NumberText(sized->MaxCurrent));
  command.Write("ChrgLSBlbl", Captioned(caption::kChargeLsb, sized->ChargeLsb));
  command.Write("ACRLbl", Captioned(caption::kFullScaleAcr, sized->FullScaleAcr));

  if (!command.ShowCapacityBar(sized->FullScaleAcr)) command.Fail(ExplainShareFailure(capacity));
  return command.Finish();
}

std::string_view Text(const char* data, std::size_t size) { return {data, size}; }

}  // namespace
}  // namespace kvg

using kvg::CommandResult;

extern "C" {

EMSCRIPTEN_KEEPALIVE CommandResult* kvg_size_ideal(const char* current, std::size_t currentSize, const char* capacity,
                                                   std::size_t capacitySize, double x1, double x2) {
  return new CommandResult(kvg::SizeIdeal(kvg::Text(current, currentSize), kvg::Text(capacity, capacitySize), x1, x2));
}

EMSCRIPTEN_KEEPALIVE CommandResult* kvg_size_adjusted(const char* resistor, std::size_t resistorSize,
                                                      const char* preScaler, std::size_t preScalerSize,
                                                      const char* capacity, std::size_t capacitySize, double x1,
                                                      double x2) {
  return new CommandResult(kvg::SizeAdjusted(kvg::Text(resistor, resistorSize), kvg::Text(preScaler, preScalerSize),
                           kvg::Text(capacity, capacitySize), x1, x2));
}

EMSCRIPTEN_KEEPALIVE void kvg_result_free(CommandResult* result) { delete result; }
EMSCRIPTEN_KEEPALIVE int kvg_result_stopped(const CommandResult* result) { return result->stopped; }
EMSCRIPTEN_KEEPALIVE std::size_t kvg_result_write_count(const CommandResult* result) { return result->writes.size(); }
EMSCRIPTEN_KEEPALIVE const char* kvg_result_write_control(const CommandResult* result, std::size_t i) {
  return result->writes[i].first;
}
EMSCRIPTEN_KEEPALIVE const char* kvg_result_write_text(const CommandResult* result, std::size_t i) {
  return result->writes[i].second.data();
}
EMSCRIPTEN_KEEPALIVE std::size_t kvg_result_write_size(const CommandResult* result, std::size_t i) {
  return result->writes[i].second.size();
}
EMSCRIPTEN_KEEPALIVE int kvg_result_marker_slot(const CommandResult* result) { return result->markerSlot; }
EMSCRIPTEN_KEEPALIVE int kvg_result_bar_reached(const CommandResult* result) { return result->barReached; }
EMSCRIPTEN_KEEPALIVE double kvg_result_bar_width(const CommandResult* result) { return result->barWidthTwips; }
EMSCRIPTEN_KEEPALIVE int kvg_result_failed(const CommandResult* result) { return result->failed; }
EMSCRIPTEN_KEEPALIVE const char* kvg_result_failure_text(const CommandResult* result) {
  return result->failure.data();
}
EMSCRIPTEN_KEEPALIVE std::size_t kvg_result_failure_size(const CommandResult* result) {
  return result->failure.size();
}

EMSCRIPTEN_KEEPALIVE double kvg_read_number(const char* text, std::size_t size) {
  return kvg::ReadNumber(kvg::Text(text, size));
}
EMSCRIPTEN_KEEPALIVE double kvg_round_by_pattern(double value, const char* pattern, std::size_t size) {
  return kvg::RoundByPattern(value, kvg::Text(pattern, size));
}

// ASCII ending in a NUL, kept until the next call; the caller copies it out at once.
EMSCRIPTEN_KEEPALIVE const char* kvg_number_text(double value) {
  static std::string text;
  text = kvg::NumberText(value);
  return text.c_str();
}

}  // extern "C"
