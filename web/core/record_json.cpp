/*
 * Builds by hand the JSON texts for a command's record, for the sized Parts table and for the
 * table's fixed layout. The code appends to one string from front to back, with the punctuation
 * carried in the key fragments, so the order of the appends is what keeps the JSON well formed.
 * Separators need no counter: a last character of '[' means that the array is still empty.
 * Variable texts go through form::AppendJsonString, which does the quoting.
 */
#include "web/core/record_json.h"

#include <string_view>
#include <utility>
#include <vector>

#include "form/json_text.h"
#include "form/parts_texts.h"

namespace kvg {
namespace {

// The test of the last character holds even for a text that ends in '[', since its closing quote
// comes after it. Two texts a and b give ["a","b"], and no texts give [].
template <typename Texts>
void AppendStrings(std::string& json, const Texts& texts) {
  json += '[';
  for (const auto& text : texts) {
    if (json.back() != '[') json += ',';
    form::AppendJsonString(json, text);
  }
  json += ']';
}

}  // namespace

// Replaces whatever json held, so a caller can reuse one string between calls. The keys are
// written for every record, also for a stopped one, so a reader need not test for a missing key.
void WriteRecordJson(const form::CommandRecord& record, std::string& json) {
  json.assign("{\"stopped\":").append(record.stopped ? "true" : "false").append(",\"writes\":[");
  for (const form::Written& write : record.writes) {
    // After an earlier write the last character is ']', so this one gets a comma first:
    // [["PreSclrComb","4"],["ACRLbl","174.08"]].
    json.append(json.back() == '[' ? "[" : ",[");
    form::AppendJsonString(json, write.control->name);
    json += ',';
    form::AppendJsonString(json, write.text);
    json += ']';
  }
  // The key comes with its quotes, its colon and whatever must close or separate before it; the
  // first one below also closes the writes array.
  const auto number = [&json](const char* key, double value) { json.append(key).append(form::JsonNumber(value)); };
  const auto text = [&json](const char* key, std::string_view value) {
    json.append(key);
    form::AppendJsonString(json, value);
  };
  // Without a bar both numbers go out as 0, so barReached is what tells no bar from a bar of no
  // width. The share is read on the strength of the width alone, so the two must be set together.
  const bool bar = record.barWidthTwips.has_value();
  number("],\"markerSlot\":", record.markerSlot);
  json.append(",\"barReached\":").append(bar ? "true" : "false");
  number(",\"barWidthTwips\":", bar ? *record.barWidthTwips : 0);
  number(",\"sharePercent\":", bar ? *record.sharePercent : 0);
  text(",\"barValue\":", record.barValue);
  text(",\"barDescription\":", record.barDescription);
  text(",\"failure\":", record.trouble == form::Trouble::None ? std::string_view() : record.failure);
  json.append(",\"hidden\":");
  AppendStrings(json, record.hidden);
  text(",\"message\":", form::MessageOf(record));
  text(",\"chartDescription\":", record.chartDescription);
  text(",\"announcement\":", record.announcement);
  json += '}';
}

namespace {

// Cells go out as [key, text] pairs in an array, which keeps their order and would keep a repeated
// key.
void AppendCells(std::string& json, const std::vector<form::parts::Cell>& cells) {
  json += '[';
  for (const form::parts::Cell& cell : cells) {
    json.append(json.back() == '[' ? "[" : ",[");
    form::AppendJsonString(json, cell.key);
    json += ',';
    form::AppendJsonString(json, cell.text);
    json += ']';
  }
  json += ']';
}

// A template, so that the two column lists need not share one container type.
template <typename Columns>
void AppendColumns(std::string& json, const Columns& columns) {
  json += '[';
  for (const form::parts::Column& column : columns) {
    json.append(json.back() == '[' ? "{\"key\":" : ",{\"key\":");
    form::AppendJsonString(json, column.key);
    json.append(",\"caption\":");
    form::AppendJsonString(json, column.caption);
    json.append(",\"unit\":");
    form::AppendJsonString(json, column.unit);
    json += '}';
  }
  json += ']';
}

}  // namespace

// Like the record's writer, it overwrites json and writes the same keys whether or not the table
// was sized; the rows, notes and faults are then whatever the table holds, [] when it holds none.
void WritePartsJson(const form::parts::PartsTable& table, std::string& json) {
  json.assign("{\"sized\":").append(table.sized ? "true" : "false").append(",\"idealResistor\":");
  form::AppendJsonString(json, table.idealResistor);
  json.append(",\"idealExact\":");
  form::AppendJsonString(json, table.idealExact);
  json.append(",\"recommendation\":");
  form::AppendJsonString(json, table.recommendation);
  json.append(",\"rows\":[");
  for (const form::parts::Row& row : table.rows) {
    json.append(json.back() == '[' ? "{\"series\":" : ",{\"series\":");
    form::AppendJsonString(json, row.series);
    json.append(",\"side\":");
    form::AppendJsonString(json, row.side);
    json.append(",\"part\":");
    form::AppendJsonString(json, row.part);
    json.append(",\"recommended\":").append(row.recommended ? "true" : "false").append(",\"fits\":");
    form::AppendJsonString(json, row.fits);
    json.append(",\"cells\":");
    AppendCells(json, row.cells);
    json += '}';
  }
  // This fragment closes the rows array, which the loop leaves open; the one after the faults does
  // the same for theirs.
  json.append("],\"accuracy\":");
  AppendCells(json, table.accuracy);
  json.append(",\"notes\":");
  AppendStrings(json, table.notes);
  json.append(",\"faults\":[");
  for (const form::parts::Fault& fault : table.faults) {
    json.append(json.back() == '[' ? "[" : ",[");
    form::AppendJsonString(json, fault.input);
    json += ',';
    form::AppendJsonString(json, fault.message);
    json += ']';
  }
  json.append("],\"failure\":");
  form::AppendJsonString(json, table.failure);
  json.append(",\"hidden\":");
  AppendStrings(json, table.hidden);
  json.append(",\"failureInput\":");
  form::AppendJsonString(json, table.failureInput);
  // What "Copy table" gives, as the window's Copy does.
  json.append(",\"tsv\":");
  form::AppendJsonString(json, form::parts::TabSeparated(table));
  json += '}';
}

// Takes no input and reads constants alone, so the result is the same on each call and a caller
// may keep it.
std::string PartsLayoutJson() {
  namespace parts = form::parts;
  std::string json = "{\"columns\":";
  AppendColumns(json, parts::kColumns);
  json.append(",\"accuracyColumns\":");
  AppendColumns(json, parts::kAccuracyColumns);
  // The keys here are appended between quotes without escaping, so they must stay plain names; the
  // texts beside them are escaped.
  const std::pair<const char*, std::string_view> texts[] = {
      {"idealResistorCaption", parts::kIdealResistorCaption},
      {"recommendationCaption", parts::kRecommendationCaption},
      {"seriesCaption", parts::kSeriesCaption},
      {"everySeries", parts::kEverySeries},
      {"copyTable", parts::kCopyTableCaption},
      {"openCaption", parts::kOpenPageCaption},
      {"openDescription", parts::kOpenDescription},
      {"copyDescription", parts::kCopyDescription},
      {"breaksHelp", parts::kBreaksHelp},
      {"accuracyHelp", parts::kAccuracyHelp},
      {"title", parts::kTitle},
      {"tableCaption", parts::kTableCaption},
      {"accuracyCaption", parts::kAccuracyCaption},
      {"inputsCaption", parts::kInputsCaption},
      {"notSized", parts::kNothingToSize},
      {"close", parts::kClose},
  };
  for (const auto& [key, text] : texts) {
    json.append(",\"").append(key).append("\":");
    form::AppendJsonString(json, text);
  }
  json.append(",\"series\":");
  // The names are gathered first so that AppendStrings can write them, in the order of kAllSeries.
  std::vector<std::string_view> series;
  for (const Series one : kAllSeries) series.push_back(SeriesName(one));
  AppendStrings(json, series);
  json.append(",\"inputs\":[");
  for (const parts::Input& input : parts::kInputs) {
    json.append(json.back() == '[' ? "{\"name\":" : ",{\"name\":");
    form::AppendJsonString(json, input.name);
    json.append(",\"key\":");
    form::AppendJsonString(json, input.key);
    json.append(",\"caption\":");
    form::AppendJsonString(json, input.caption);
    json.append(",\"default\":");
    form::AppendJsonString(json, input.start);
    json.append(",\"placeholder\":");
    form::AppendJsonString(json, input.placeholder);
    // The flag goes out as a bare true or false, not as a quoted text, and the last fragment
    // closes this input's object.
    json.append(",\"numeric\":").append(input.numeric ? "true" : "false").append("}");
  }
  json += "]}";
  return json;
}

}  // namespace kvg
