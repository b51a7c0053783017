// The window's two sizing commands recorded for the web page, and the
// C functions that web/core.js calls. Texts come in as valid UTF-8 with their
// byte length (a pasted text may hold a NUL); a command's result goes out as
// one UTF-8 record that JavaScript decodes at once and the caller frees:
//   "stopped;slot;writes;failed;" then each write as "control,units:text",
//   then "units:failure" when failed; units count the UTF-16 code units of
//   the text that follows, so the decoded string is cut without searching.
//   "0;2;1;0;PreSclrComb,1:4" (the numbers ASCII, the slot empty when none).
#include "web/core/core_commands.h"

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#else
#define EMSCRIPTEN_KEEPALIVE  // the native build runs the same commands for the differential
#endif

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstring>

#include "form/commands.h"
#include "sizing/number_text.h"

namespace kvg {
namespace {

// Keeps what a command tells the window, for the page to show.
class Recorder final : public form::CommandView {
 public:
  Recorder() { result_.writes.reserve(12); }  // the most a command writes

  void Write(const form::Control& control, std::string text) override {
    result_.writes.emplace_back(control.name, std::move(text));
  }
  void ShowMarker(int slot) override { result_.markerSlot = slot; }
  void SizeBar(float widthTwips) override {
    result_.barReached = true;
    result_.barWidthTwips = widthTwips;
  }
  void Warn(const std::string& explanation) override {
    result_.failed = true;
    result_.failure = explanation;
  }

  CommandResult Finish(bool ran) {
    result_.stopped = !ran;
    return std::move(result_);
  }

 private:
  CommandResult result_;
};

std::string_view Text(const char* data, std::size_t size) { return {data, size}; }

}  // namespace

// The page's list holds the chosen text as it is, so M is that text read back.
CommandResult SizeIdeal(std::string_view current, std::string_view capacity, double x1, double x2) {
  Recorder recorder;
  const bool ran = form::RunIdealCommand(current, capacity, x1, x2, recorder);
  return recorder.Finish(ran);
}

CommandResult SizeAdjusted(std::string_view resistor, std::string_view preScalerText, std::string_view capacity,
                           double x1, double x2) {
  Recorder recorder;
  const bool ran = form::RunAdjustedCommand(resistor, preScalerText, capacity, x1, x2, recorder);
  return recorder.Finish(ran);
}

}  // namespace kvg

namespace kvg {
namespace {

// UTF-16 code units of valid UTF-8: one per character, two beyond U+FFFF.
std::size_t Utf16Units(std::string_view text) {
  std::size_t units = 0;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    units += (byte & 0xC0) != 0x80 ? 1 : 0;
    units += byte >= 0xF0 ? 1 : 0;
  }
  return units;
}

struct ExportedResult {
  std::string record;
  bool barReached = false;
  double barWidthTwips = 0;
};

// The record is written in one block: this runs on every click.
ExportedResult* Export(const CommandResult& result) {
  constexpr std::size_t kNumberRoom = 24;  // a count in decimal and its separator
  std::size_t room = 4 * kNumberRoom + kNumberRoom + result.failure.size();
  for (const auto& [control, text] : result.writes) room += control.size() + 1 + kNumberRoom + text.size();
  std::string record(room, '\0');
  char* out = record.data();
  const auto put = [&out](std::string_view part) { out = std::copy(part.begin(), part.end(), out); };
  const auto number = [&](std::size_t n, char end) {
    out = std::to_chars(out, out + kNumberRoom, n).ptr;
    *out++ = end;
  };
  const auto text = [&](std::string_view t) {
    number(Utf16Units(t), ':');
    put(t);
  };
  number(result.stopped ? 1 : 0, ';');
  if (result.markerSlot >= 0) out = std::to_chars(out, out + kNumberRoom, result.markerSlot).ptr;
  *out++ = ';';
  number(result.writes.size(), ';');
  number(result.failed ? 1 : 0, ';');
  for (const auto& [control, written] : result.writes) {
    put(control);
    *out++ = ',';
    text(written);
  }
  if (result.failed) text(result.failure);
  record.resize(static_cast<std::size_t>(out - record.data()));
  return new ExportedResult{std::move(record), result.barReached, result.barWidthTwips};
}

}  // namespace
}  // namespace kvg

using kvg::ExportedResult;

extern "C" {

EMSCRIPTEN_KEEPALIVE ExportedResult* kvg_size_ideal(const char* current, std::size_t currentSize, const char* capacity,
                                                    std::size_t capacitySize, double x1, double x2) {
  return kvg::Export(kvg::SizeIdeal(kvg::Text(current, currentSize), kvg::Text(capacity, capacitySize), x1, x2));
}

EMSCRIPTEN_KEEPALIVE ExportedResult* kvg_size_adjusted(const char* resistor, std::size_t resistorSize,
                                                       const char* preScaler, std::size_t preScalerSize,
                                                       const char* capacity, std::size_t capacitySize, double x1,
                                                       double x2) {
  return kvg::Export(kvg::SizeAdjusted(kvg::Text(resistor, resistorSize), kvg::Text(preScaler, preScalerSize),
                                       kvg::Text(capacity, capacitySize), x1, x2));
}

EMSCRIPTEN_KEEPALIVE void kvg_result_free(ExportedResult* exported) { delete exported; }
EMSCRIPTEN_KEEPALIVE const char* kvg_result_record(const ExportedResult* exported) { return exported->record.data(); }
EMSCRIPTEN_KEEPALIVE std::size_t kvg_result_record_size(const ExportedResult* exported) {
  return exported->record.size();
}
EMSCRIPTEN_KEEPALIVE int kvg_result_bar_reached(const ExportedResult* exported) { return exported->barReached; }
EMSCRIPTEN_KEEPALIVE double kvg_result_bar_width(const ExportedResult* exported) { return exported->barWidthTwips; }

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
