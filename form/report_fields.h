// The figures kvgsize writes for each sizing, one table per record: the JSON
// key, the caption of the plain output, the figure as read from the record
// and the manual's note on how it is written. kvgsize's text, its batch rows,
// its JSON and its manual all walk these tables, so a figure added to one
// appears in all four with nothing changed in cli/.
//   AppendReport(out, IdealFigures{*SizeFromCurrentAndCapacity("100", "1000"), 100}, Format::Text)
//   writes "Resistor From Current (mOhm): 500\n", ..., "Capacity Share of ACR (%): 100\n";
//   Format::Row writes "500\t278.53\tyes\t229.78\t128\t8\t15.259\t999.99\t100\n";
//   Format::Json writes {"CapacityShare":100,"ChargeLsb":15.259,...,"SenseResistor":278.53}
//   and a newline, its keys in order as JsonDialect::Kvgsize writes them.
// Numbers in Text and Row are NumberText's, a truth is "yes" or "no", a
// figure that does not exist (the share, when no bar can be drawn) is "-",
// and null in Json. A field without a caption is in the JSON only.
// The parts record: AppendPartsJson gives {"Accuracy":{...},"Candidates":[...],
// "Faults":[...],"IdealExact":278.53,"IdealResistor":278.53,"Notes":[...],
// "Recommendation":"Buy ..."}, a candidate's keys those of parts::kColumns; the
// notes and the recommendation are its table's words.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "form/json_text.h"
#include "form/parts_table.h"
#include "sizing/adjusted_sizing.h"
#include "sizing/ideal_sizing.h"
#include "sizing/parts_sizing.h"

namespace kvg::form::report {

enum class Format { Text, Row, Json };

struct IdealFigures {
  IdealSizing sizing;
  std::optional<double> capacityShare;  // %, rounded to two decimals; none when no bar can be drawn
};

template <typename Record>
struct Field {
  std::string_view key;
  std::string_view caption;  // the plain output's prefix, "Sense Resistor (mOhm): "; "" for JSON only
  JsonValue (*figure)(const Record&);
  std::string_view textNote = {};  // how the plain output writes it, for the manual: "yes or no"
  std::string_view jsonNote = {};  // how the JSON writes it: "true or false"
};

std::span<const Field<IdealFigures>> IdealFields();
std::span<const Field<AdjustedSizing>> AdjustedFields();
// One per parts::kColumns, with its key, in that order; no captions: the table has them.
std::span<const Field<PartCandidate>> CandidateFields();
// One per parts::kAccuracyColumns, in that order.
std::span<const Field<AccuracyBudget>> AccuracyFields();

inline constexpr std::string_view kIdealResistorKey = "IdealResistor";
inline constexpr std::string_view kCandidatesKey = "Candidates";
inline constexpr std::string_view kAccuracyKey = "Accuracy";
inline constexpr std::string_view kIdealExactKey = "IdealExact";
inline constexpr std::string_view kFaultsKey = "Faults";
inline constexpr std::string_view kNotesKey = "Notes";
inline constexpr std::string_view kRecommendationKey = "Recommendation";

// Appends the record and its newline.
void AppendReport(std::string& out, const IdealFigures& figures, Format format);
void AppendReport(std::string& out, const AdjustedSizing& sizing, Format format);
// Appends the parts record as one JSON object, without a newline.
void AppendPartsJson(std::string& out, const PartsSizing& parts, const parts::PartsTable& shown);

// A figure as Text and Row write it: "278.53", "yes", "-".
std::string Shown(const JsonValue& figure);

}  // namespace kvg::form::report
