/*
 * Turns sizing records into text lines, tab-separated rows or JSON by way of constant tables, each
 * row pairing a key and caption with a function that reads one figure as a JsonValue. AppendFields
 * walks such a table for whichever format is asked, and Shown spells a figure for the two plain
 * formats. AppendReport uses both for the ideal and adjusted records. AppendPartsJson builds its
 * nested arrays and objects as finished JSON first, then embeds them in one outer object. Figures
 * that are texts are passed as views, so a record must outlive the values read from it.
 */
#include "form/report_fields.h"

#include <array>
#include <cstddef>

#include "form/captions.h"
#include "form/parts_table.h"
#include "sizing/number_text.h"

namespace kvg::form::report {
namespace {

// An absent figure stays apart from 0: it becomes null in JSON and parts::kNone where Shown spells
// it.
constexpr JsonValue Maybe(const std::optional<double>& value) {
  if (value) return *value;
  return nullptr;
}

// A row with an empty caption appears in JSON only. That is why PreScaler has none: text and rows
// already show the same step through PreScalerText. MarkerSlot is cast because double is the one
// number type Shown handles.
constexpr Field<IdealFigures> kIdealFields[] = {
    {"ResistorFromCurrent", "Resistor From Current (mOhm): ",
     [](const IdealFigures& f) -> JsonValue { return f.sizing.ResistorFromCurrent; }},
    {"SenseResistor", caption::kSenseResistor, [](const IdealFigures& f) -> JsonValue { return f.sizing.SenseResistor; }},
    {"ResistorRecomputed", "Resistor Recomputed From Capacity: ",
     [](const IdealFigures& f) -> JsonValue { return f.sizing.ResistorRecomputed; }, "yes or no", "true or false"},
    {"IdealPreScaler", caption::kIdealPreScaler,
     [](const IdealFigures& f) -> JsonValue { return f.sizing.IdealPreScaler; }},
    {"PreScalerText", caption::kPreScaler,
     [](const IdealFigures& f) -> JsonValue { return std::string_view(f.sizing.PreScalerText); }, "",
     "the chosen M as text"},
    {"PreScaler", "", [](const IdealFigures& f) -> JsonValue { return f.sizing.PreScaler; }},
    {"MarkerSlot", "Marker Slot: ", [](const IdealFigures& f) -> JsonValue { return static_cast<double>(f.sizing.MarkerSlot); }},
    {"ChargeLsb", caption::kChargeLsb, [](const IdealFigures& f) -> JsonValue { return f.sizing.ChargeLsb; }},
    {"FullScaleAcr", caption::kFullScaleAcr, [](const IdealFigures& f) -> JsonValue { return f.sizing.FullScaleAcr; }},
    {"CapacityShare", "Capacity Share of ACR (%): ", [](const IdealFigures& f) { return Maybe(f.capacityShare); }},
};

constexpr Field<AdjustedSizing> kAdjustedFields[] = {
    {"MaxCurrent", caption::kMaxCurrent, [](const AdjustedSizing& s) -> JsonValue { return s.MaxCurrent; }},
    {"ChargeLsb", caption::kChargeLsb, [](const AdjustedSizing& s) -> JsonValue { return s.ChargeLsb; }},
    {"FullScaleAcr", caption::kFullScaleAcr, [](const AdjustedSizing& s) -> JsonValue { return s.FullScaleAcr; }},
};

// Every set of the four checks, in their order, so a candidate's breaks are a span of static words.
struct CheckWords {
  // Only the first count entries are filled; the others stay empty views and must not be read.
  std::string_view words[4];
  std::size_t count = 0;
};
// The index is a bit mask, bit 0 for "current" up to bit 3 for "power", so four checks give 16
// sets. Set 5 (binary 0101) holds "current" and "register" with count 2; set 0 holds nothing. The
// names must stand in the order of the values that Break::check takes, since Breaks shifts by that
// value.
constexpr std::array<CheckWords, 16> kCheckSets = [] {
  constexpr std::string_view kNames[] = {"current", "peak", "register", "power"};
  std::array<CheckWords, 16> sets{};
  for (std::size_t mask = 0; mask < sets.size(); ++mask) {
    for (std::size_t check = 0; check < 4; ++check) {
      if (mask & (std::size_t{1} << check)) sets[mask].words[sets[mask].count++] = kNames[check];
    }
  }
  return sets;
}();

// Null means the candidate carries no list of breaks, while a list that is there but empty gives
// an empty array. The span points into kCheckSets, which is static, so it stays valid after the
// return.
JsonValue Breaks(const PartCandidate& c) {
  if (!c.Breaks) return nullptr;
  std::size_t mask = 0;
  // Setting bits drops duplicates and the list's own order: register then current gives 4 | 1 = 5,
  // which reads "current", "register".
  for (const Break& one : *c.Breaks) mask |= std::size_t{1} << static_cast<std::size_t>(one.check);
  return std::span<const std::string_view>(kCheckSets[mask].words, kCheckSets[mask].count);
}

// The member pointer is a template argument, so each budget figure gets a plain function of its
// own to put in the table. All of them are null together when the candidate has no budget.
template <double AccuracyBudget::*field>
JsonValue Budgeted(const PartCandidate& c) {
  if (!c.Budget) return nullptr;
  return (*c.Budget).*field;
}

// No row has a caption, so AppendFields writes these figures only as JSON. Keys and their order
// must match parts::kColumns, or the static_assert below stops the build.
constexpr Field<PartCandidate> kCandidateFields[] = {
    {"Series", "", [](const PartCandidate& c) -> JsonValue { return c.Series; }, "",
     R"("E24" ... "E192" or "stock")"},
    {"Side", "", [](const PartCandidate& c) -> JsonValue { return SideName(c.Side); }, "", R"("below" or "above")"},
    {"Part", "", [](const PartCandidate& c) -> JsonValue {
       // A part without a name gives null, not an empty string.
       if (c.Part.empty()) return nullptr;
       return std::string_view(c.Part);
     }, "", "a stock part's name, null for none"},
    {"Resistor", "", [](const PartCandidate& c) -> JsonValue { return c.Resistor; }},
    {"PreScaler", "", [](const PartCandidate& c) -> JsonValue { return c.PreScaler; }},
    {"MaxCurrent", "", [](const PartCandidate& c) -> JsonValue { return c.MaxCurrent; }},
    {"ChargeLsb", "", [](const PartCandidate& c) -> JsonValue { return c.ChargeLsb; }},
    {"FullScaleAcr", "", [](const PartCandidate& c) -> JsonValue { return c.FullScaleAcr; }},
    {"CapacityShare", "", [](const PartCandidate& c) { return Maybe(c.CapacityShare); }},
    {"Deviation", "", [](const PartCandidate& c) -> JsonValue { return c.Deviation; }},
    {"CurrentMargin", "", [](const PartCandidate& c) -> JsonValue { return c.CurrentMargin; }},
    {"RegisterMargin", "", [](const PartCandidate& c) -> JsonValue { return c.RegisterMargin; }},
    {"Power", "", [](const PartCandidate& c) -> JsonValue { return c.Power; }},
    {"PeakPower", "", [](const PartCandidate& c) { return Maybe(c.PeakPower); }},
    {"SenseVoltage", "", [](const PartCandidate& c) { return Maybe(c.SenseVoltage); }},
    {"Rating", "", [](const PartCandidate& c) { return Maybe(c.Rating); }, "", "null when none"},
    {"Tolerance", "", Budgeted<&AccuracyBudget::Tolerance>},
    {"Tcr", "", Budgeted<&AccuracyBudget::Tcr>},
    {"Drift", "", Budgeted<&AccuracyBudget::Drift>},
    {"WorstCase", "", Budgeted<&AccuracyBudget::WorstCase>},
    {"Rss", "", Budgeted<&AccuracyBudget::Rss>},
    {"ChargeError", "", Budgeted<&AccuracyBudget::ChargeError>},
    {"Recommended", "", [](const PartCandidate& c) -> JsonValue { return c.Recommended; }, "yes or no",
     "true or false"},
    {"Fits", "", [](const PartCandidate& c) -> JsonValue {
       // The condition tests whether there is an answer, not what it is: a known false is returned
       // as false, and only an absent one goes on to null.
       if (const std::optional<bool> fits = c.Fits()) return *fits;
       return nullptr;
     }, "yes or no", "true, false or null"},
    {"Breaks", "", Breaks, "", R"(an array of "current", "peak", "register" and "power")"},
};

constexpr Field<AccuracyBudget> kAccuracyFields[] = {
    {"Tolerance", "", [](const AccuracyBudget& a) -> JsonValue { return a.Tolerance; }},
    {"Tcr", "", [](const AccuracyBudget& a) -> JsonValue { return a.Tcr; }},
    {"Drift", "", [](const AccuracyBudget& a) -> JsonValue { return a.Drift; }},
    {"WorstCase", "", [](const AccuracyBudget& a) -> JsonValue { return a.WorstCase; }},
    {"Rss", "", [](const AccuracyBudget& a) -> JsonValue { return a.Rss; }},
    {"ChargeError", "", [](const AccuracyBudget& a) -> JsonValue { return a.ChargeError; }},
};

// The parts table names the columns; these tables only give their figures.
template <typename Record, std::size_t n, std::size_t m>
constexpr bool SameKeys(const Field<Record> (&fields)[n], const std::array<parts::Column, m>& columns) {
  // Unequal lengths must return first, as the loop indexes both arrays up to n.
  if (n != m) return false;
  for (std::size_t i = 0; i < n; ++i) {
    if (fields[i].key != columns[i].key) return false;
  }
  return true;
}
static_assert(SameKeys(kCandidateFields, parts::kColumns), "a candidate's figures follow parts::kColumns");
static_assert(SameKeys(kAccuracyFields, parts::kAccuracyColumns), "the budget's figures follow kAccuracyColumns");

// Appends to out without clearing it, so callers can build arrays around the objects. Text and Row
// end their own lines; Json adds no newline, because the object may sit inside another.
template <typename Record>
void AppendFields(std::string& out, std::span<const Field<Record>> fields, const Record& record, Format format) {
  switch (format) {
    case Format::Text:
      for (const Field<Record>& field : fields) {
        // The caption brings its own colon and space, so a line reads like "Sense Resistor (mOhm):
        // 278.53".
        if (!field.caption.empty()) out.append(field.caption).append(Shown(field.figure(record))).push_back('\n');
      }
      return;
    // The tab goes before each shown figure but the first, so a skipped field leaves no empty
    // column.
    case Format::Row: {
      bool first = true;
      for (const Field<Record>& field : fields) {
        if (field.caption.empty()) continue;
        if (!first) out.push_back('\t');
        first = false;
        out.append(Shown(field.figure(record)));
      }
      out.push_back('\n');
      return;
    }
    case Format::Json:
      break;
  }
  // The loop below does not check the bound, so a table given to this function may have at most 32
  // rows. A longer ideal or candidate table fails the assertion.
  JsonMember members[32];
  static_assert(std::size(kIdealFields) <= std::size(members) && std::size(kCandidateFields) <= std::size(members));
  std::size_t count = 0;
  for (const Field<Record>& field : fields) members[count++] = {field.key, field.figure(record)};
  // The Kvgsize dialect sorts members by key, so the table's order does not show in the JSON.
  AppendJsonObject(out, std::span<const JsonMember>(members, count), JsonDialect::Kvgsize);
}

}  // namespace

// The spans view static tables, so callers may keep them.
std::span<const Field<IdealFigures>> IdealFields() { return kIdealFields; }
std::span<const Field<AdjustedSizing>> AdjustedFields() { return kAdjustedFields; }
std::span<const Field<PartCandidate>> CandidateFields() { return kCandidateFields; }
std::span<const Field<AccuracyBudget>> AccuracyFields() { return kAccuracyFields; }

// The overload is picked by the type the value holds. Word lists are joined as "current,
// register", an empty list gives an empty text, and JsonText passes through unchanged.
std::string Shown(const JsonValue& figure) {
  struct {
    std::string operator()(std::nullptr_t) const { return std::string(parts::kNone); }
    std::string operator()(bool v) const { return v ? "yes" : "no"; }
    std::string operator()(double v) const { return NumberText(v); }
    std::string operator()(std::string_view v) const { return std::string(v); }
    std::string operator()(std::span<const std::string_view> v) const {
      std::string words;
      for (const std::string_view word : v) words.append(words.empty() ? "" : ", ").append(word);
      return words;
    }
    std::string operator()(JsonText v) const { return std::string(v.json); }
  } shown;
  return std::visit(shown, figure);
}

void AppendReport(std::string& out, const IdealFigures& figures, Format format) {
  AppendFields(out, IdealFields(), figures, format);
  // Text already ended its last line and Row its only one; just the JSON object still needs its
  // newline.
  if (format == Format::Json) out.push_back('\n');
}

void AppendReport(std::string& out, const AdjustedSizing& sizing, Format format) {
  AppendFields(out, AdjustedFields(), sizing, format);
  if (format == Format::Json) out.push_back('\n');
}

// Figures and faults come from parts, notes and the recommendation from shown, so both must belong
// to the same request. No newline is added after the object.
void AppendPartsJson(std::string& out, const PartsSizing& parts, const parts::PartsTable& shown) {
  std::string candidates = "[";
  for (const PartCandidate& candidate : parts.Candidates) {
    // The opening bracket alone makes the size 1, so a larger size means an element is already
    // there and a comma is due.
    if (candidates.size() > 1) candidates += ',';
    AppendFields(candidates, CandidateFields(), candidate, Format::Json);
  }
  candidates += ']';
  std::string accuracy = "null";
  if (parts.Accuracy) {
    // The "null" must go before the append, or the object would follow it.
    accuracy.clear();
    AppendFields(accuracy, AccuracyFields(), *parts.Accuracy, Format::Json);
  }
  std::string faults = "[";
  for (const PartsError& fault : parts.Faults) {
    if (faults.size() > 1) faults += ',';
    const JsonMember members[] = {{"Input", parts::InputKey(fault.input)},
                                  {"Message", std::string_view(fault.explanation)},
                                  {"Text", std::string_view(fault.text)}};
    AppendJsonObject(faults, members, JsonDialect::Kvgsize);
  }
  faults += ']';
  std::string notes;
  AppendJsonStrings(notes, shown.notes, JsonDialect::Kvgsize);
  // JsonText marks pieces that are already JSON; as plain strings they would be quoted and escaped
  // again. The four strings must stay alive and unchanged until the object is written. An empty
  // recommendation becomes null.
  const JsonMember members[] = {
      {kIdealResistorKey, parts.IdealResistor},
      {kIdealExactKey, parts.IdealExact},
      {kCandidatesKey, JsonText{candidates}},
      {kAccuracyKey, JsonText{accuracy}},
      {kFaultsKey, JsonText{faults}},
      {kNotesKey, JsonText{notes}},
      {kRecommendationKey,
       shown.recommendation.empty() ? JsonValue(nullptr) : JsonValue(std::string_view(shown.recommendation))},
  };
  AppendJsonObject(out, members, JsonDialect::Kvgsize);
}

}  // namespace kvg::form::report
