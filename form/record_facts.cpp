// Writes the record of one command as JSON, for the suites outside C++ (the
// browsers', the desktop's) to take the texts they expect from the record:
//   kvg_record_facts ideal 100 1000
//   kvg_record_facts adjusted 278.53 128 1000
// gives {"stopped":false,"writes":[["SnsRLbl","Sense Resistor (mOhm): 500"],...],
// "markerSlot":8,"failure":null,"chartDescription":"...","barDescription":"...",
// "announcement":"..."}. The bar spans Line1 as laid out.
#include <cstdio>
#include <string>
#include <string_view>

#include "form/commands.h"
#include "form/json_text.h"
#include "form/layout.h"

namespace {

std::string RecordJson(const kvg::form::CommandRecord& record) {
  using kvg::form::AppendJsonString;
  std::string json = std::string("{\"stopped\":") + (record.stopped ? "true" : "false") + ",\"writes\":[";
  for (const kvg::form::Written& write : record.writes) {
    json += json.back() == '[' ? "[" : ",[";
    AppendJsonString(json, write.control->name);
    json += ',';
    AppendJsonString(json, write.text);
    json += ']';
  }
  json += "],\"markerSlot\":" + (record.markerSlot < 0 ? std::string("null") : std::to_string(record.markerSlot));
  json += ",\"failure\":";
  if (record.trouble == kvg::form::Trouble::None) {
    json += "null";
  } else {
    AppendJsonString(json, record.failure);
  }
  json += ",\"chartDescription\":";
  AppendJsonString(json, record.chartDescription);
  json += ",\"barDescription\":";
  AppendJsonString(json, record.barDescription);
  json += ",\"announcement\":";
  AppendJsonString(json, record.announcement);
  return json + "}\n";
}

}  // namespace

int main(int argc, char** argv) {
  const double x1 = kvg::form::kLine1.x1;
  const double x2 = kvg::form::kLine1.x2;
  const std::string_view mode = argc > 1 ? argv[1] : "";
  std::string json;
  if (mode == "ideal" && argc == 4) {
    json = RecordJson(kvg::form::IdealCommand(argv[2], argv[3], x1, x2));
  } else if (mode == "adjusted" && argc == 5) {
    json = RecordJson(kvg::form::AdjustedCommand(argv[2], argv[3], argv[4], x1, x2));
  } else {
    std::fputs("usage: kvg_record_facts ideal CURRENT CAPACITY | adjusted RESISTOR M CAPACITY\n", stderr);
    return 2;
  }
  return std::fwrite(json.data(), 1, json.size(), stdout) == json.size() ? 0 : 1;
}
