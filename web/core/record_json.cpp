#include "web/core/record_json.h"

#include <string_view>

#include "form/json_text.h"

namespace kvg {

void WriteRecordJson(const form::CommandRecord& record, std::string& json) {
  json.assign("{\"stopped\":").append(record.stopped ? "true" : "false").append(",\"writes\":[");
  for (const form::Written& write : record.writes) {
    json.append(json.back() == '[' ? "[" : ",[");
    form::AppendJsonString(json, write.control->name);
    json += ',';
    form::AppendJsonString(json, write.text);
    json += ']';
  }
  const auto number = [&json](const char* key, double value) { json.append(key).append(form::JsonNumber(value)); };
  const auto text = [&json](const char* key, std::string_view value) {
    json.append(key);
    form::AppendJsonString(json, value);
  };
  const bool bar = record.barWidthTwips.has_value();
  number("],\"markerSlot\":", record.markerSlot);
  json.append(",\"barReached\":").append(bar ? "true" : "false");
  number(",\"barWidthTwips\":", bar ? *record.barWidthTwips : 0);
  number(",\"sharePercent\":", bar ? *record.sharePercent : 0);
  text(",\"barValue\":", record.barValue);
  text(",\"barDescription\":", record.barDescription);
  text(",\"failure\":", record.trouble == form::Trouble::None ? std::string_view() : record.failure);
  text(",\"chartDescription\":", record.chartDescription);
  text(",\"announcement\":", record.announcement);
  json += '}';
}

}  // namespace kvg
