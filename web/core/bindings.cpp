// The core's face to JavaScript: the two commands give their record as one
// JSON text, which web/core.js hands to JSON.parse, and the number text
// rules are plain C functions. The Parts table's sizing is a module of its
// own (parts_bindings.cpp), loaded when the panel first opens; its layout
// stays here, since every link written reads its inputs' defaults. Texts
// come in as UTF-8 with their byte length, since a pasted text may hold a NUL.
#include <emscripten/emscripten.h>

#include <cstddef>
#include <string>
#include <string_view>

#include "form/commands.h"
#include "sizing/number_text.h"
#include "sizing/shown_text.h"
#include "web/core/record_json.h"

namespace kvg {
namespace {

std::string_view Text(const char* data, std::size_t size) { return {data, size}; }

// Kept until the next call; the caller decodes it at once. JSON escapes
// every control character, so the text ends at its first NUL.
const char* Exported(const form::CommandRecord& record) {
  static std::string json;
  WriteRecordJson(record, json);
  return json.c_str();
}

}  // namespace
}  // namespace kvg

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* kvg_parts_layout() {
  static const std::string json = kvg::PartsLayoutJson();
  return json.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* kvg_size_ideal(const char* current, std::size_t currentSize, const char* capacity,
                                                std::size_t capacitySize, double x1, double x2) {
  return kvg::Exported(
      kvg::form::IdealCommand(kvg::Text(current, currentSize), kvg::Text(capacity, capacitySize), x1, x2));
}

EMSCRIPTEN_KEEPALIVE const char* kvg_size_adjusted(const char* resistor, std::size_t resistorSize,
                                                   const char* preScaler, std::size_t preScalerSize,
                                                   const char* capacity, std::size_t capacitySize, double x1,
                                                   double x2) {
  return kvg::Exported(kvg::form::AdjustedCommand(kvg::Text(resistor, resistorSize), kvg::Text(preScaler, preScalerSize),
                                                  kvg::Text(capacity, capacitySize), x1, x2));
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

// A typed text as the messages quote it (sizing/shown_text.h), for the page's
// summary; UTF-8 ending in a NUL, kept until the next call.
EMSCRIPTEN_KEEPALIVE const char* kvg_escaped(const char* text, std::size_t size) {
  static std::string escaped;
  escaped = kvg::Escaped(kvg::Text(text, size));
  return escaped.c_str();
}

}  // extern "C"
