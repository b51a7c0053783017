// The core's face to JavaScript: the two commands give their record as one
// JSON text, which web/core.js hands to JSON.parse, and the number text
// rules are plain C functions. Texts come in as UTF-8 with their byte
// length, since a pasted text may hold a NUL.
#include <emscripten/emscripten.h>

#include <cstddef>
#include <string>
#include <string_view>

#include "form/json_text.h"
#include "sizing/number_text.h"
#include "web/core/page_record.h"

namespace kvg {

namespace {

std::string_view Text(const char* data, std::size_t size) { return {data, size}; }

// The record as one JSON object whose keys are the page's names for its
// fields. Kept until the next call; the caller decodes it at once. JSON
// escapes every control character, so the text ends at its first NUL.
std::string& Exported(const PageRecord& record) {
  static std::string json;
  json.clear();
  const auto key = [](std::string_view name) { return "\"" + std::string(name) + "\":"; };
  const auto text = [&](std::string_view name, std::string_view value) {
    json += key(name);
    form::AppendJsonString(json, value);
    json += ',';
  };
  const auto number = [&](std::string_view name, double value) { json += key(name) + form::JsonNumber(value) + ','; };
  json += '{';
  json += key("stopped") + (record.stopped ? "true," : "false,");
  json += key("writes") + '[';
  for (const PageWrite& write : record.writes) {
    json += json.back() == '[' ? "{" : ",{";
    text("control", write.control);
    json += key("text");
    form::AppendJsonString(json, write.text);
    json += '}';
  }
  json += "],";
  number("markerSlot", record.markerSlot);
  json += key("barReached") + (record.barReached ? "true," : "false,");
  number("barWidthTwips", record.barWidthTwips);
  number("sharePercent", record.sharePercent);
  text("barValue", record.barValue);
  text("barDescription", record.barDescription);
  text("failure", record.failure);
  text("chartDescription", record.chartDescription);
  text("announcement", record.announcement);
  json.back() = '}';
  return json;
}

}  // namespace
}  // namespace kvg

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* kvg_size_ideal(const char* current, std::size_t currentSize, const char* capacity,
                                                std::size_t capacitySize, double x1, double x2) {
  return kvg::Exported(kvg::PageIdeal(kvg::Text(current, currentSize), kvg::Text(capacity, capacitySize), x1, x2))
      .c_str();
}

EMSCRIPTEN_KEEPALIVE const char* kvg_size_adjusted(const char* resistor, std::size_t resistorSize,
                                                   const char* preScaler, std::size_t preScalerSize,
                                                   const char* capacity, std::size_t capacitySize, double x1,
                                                   double x2) {
  return kvg::Exported(kvg::PageAdjusted(kvg::Text(resistor, resistorSize), kvg::Text(preScaler, preScalerSize),
                                         kvg::Text(capacity, capacitySize), x1, x2))
      .c_str();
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
