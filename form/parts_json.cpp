/*
 * Turns a parts sizing and its table into one JSON object, built up in a single string. PartsJson
 * writes the outer keys from literals already in alphabetical order, while the keys of the budget
 * and of each candidate come from the column tables through index lists sorted on first use. For
 * each candidate key AppendValue finds the matching field. Notes and the recommendation come from
 * the table, everything else from the sizing. Strings and numbers take the Page forms, since the
 * writers are called without a dialect.
 */
#include "form/parts_json.h"

#include <algorithm>
#include <array>

#include "form/json_text.h"

namespace kvg::form::parts {
namespace {

// An absent value and one that is not finite both come out as null.
void AppendNumber(std::string& json, const std::optional<double>& value) {
  json += value ? JsonNumber(*value) : "null";
}

// A candidate's value under its column's key, as JSON.
void AppendValue(std::string& json, const PartCandidate& c, std::string_view key) {
  // Takes a pointer to the budget field, so one test of c.Budget serves all the budget columns: a
  // candidate without a budget gets null in each.
  const auto budget = [&](double AccuracyBudget::*field) {
    AppendNumber(json, c.Budget ? std::optional<double>((*c.Budget).*field) : std::nullopt);
  };
  // Every key in kColumns needs a branch in this chain. PartsJson has already written the key and
  // its colon, and a key that matches nothing appends no value after them.
  if (key == "Series") AppendJsonString(json, c.Series);
  else if (key == "Side") AppendJsonString(json, SideName(c.Side));
  else if (key == "Part") c.Part.empty() ? void(json += "null") : AppendJsonString(json, c.Part);
  else if (key == "Resistor") AppendNumber(json, c.Resistor);
  else if (key == "PreScaler") AppendNumber(json, c.PreScaler);
  else if (key == "MaxCurrent") AppendNumber(json, c.MaxCurrent);
  else if (key == "ChargeLsb") AppendNumber(json, c.ChargeLsb);
  else if (key == "FullScaleAcr") AppendNumber(json, c.FullScaleAcr);
  else if (key == "CapacityShare") AppendNumber(json, c.CapacityShare);
  else if (key == "Deviation") AppendNumber(json, c.Deviation);
  else if (key == "CurrentMargin") AppendNumber(json, c.CurrentMargin);
  else if (key == "RegisterMargin") AppendNumber(json, c.RegisterMargin);
  else if (key == "Power") AppendNumber(json, c.Power);
  else if (key == "PeakPower") AppendNumber(json, c.PeakPower);
  else if (key == "SenseVoltage") AppendNumber(json, c.SenseVoltage);
  else if (key == "Rating") AppendNumber(json, c.Rating);
  else if (key == "Tolerance") budget(&AccuracyBudget::Tolerance);
  else if (key == "Tcr") budget(&AccuracyBudget::Tcr);
  else if (key == "Drift") budget(&AccuracyBudget::Drift);
  else if (key == "WorstCase") budget(&AccuracyBudget::WorstCase);
  else if (key == "Rss") budget(&AccuracyBudget::Rss);
  else if (key == "ChargeError") budget(&AccuracyBudget::ChargeError);
  else if (key == "Recommended") json += c.Recommended ? "true" : "false";
  else if (key == "Fits") json += !c.Fits() ? "null" : *c.Fits() ? "true" : "false";
  else if (key == "Breaks") {
    // Three cases stay apart for the reader: null when there is no list of breaks, [] when the
    // list is there but empty, and otherwise the names of the checks.
    if (!c.Breaks) {
      json += "null";
      return;
    }
    json += '[';
    for (std::size_t i = 0; i < c.Breaks->size(); ++i) {
      if (i > 0) json += ',';
      AppendJsonString(json, CheckName((*c.Breaks)[i].check));
    }
    json += ']';
  }
}

void AppendStrings(std::string& json, const std::vector<std::string>& texts) {
  json += '[';
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (i > 0) json += ',';
    AppendJsonString(json, texts[i]);
  }
  json += ']';
}

// Runs parallel to kAccuracyColumns: entry i must be the field that column i names. The assertion
// below compares only the counts, so a change to the order of one has to be made in the other by
// hand.
constexpr double AccuracyBudget::*kBudgetFields[] = {&AccuracyBudget::Tolerance, &AccuracyBudget::Tcr,
                                                     &AccuracyBudget::Drift,     &AccuracyBudget::WorstCase,
                                                     &AccuracyBudget::Rss,       &AccuracyBudget::ChargeError};
static_assert(std::size(kBudgetFields) == kAccuracyColumns.size());

// Keys in alphabetical order, as every JSON object of kvgsize writes them.
template <std::size_t N>
std::array<std::size_t, N> SortedOrder(const std::array<Column, N>& columns) {
  // Sorts indexes and leaves the columns where they are, so that the result can also index an
  // array parallel to them, such as kBudgetFields. Keys "b", "c", "a" give the order 2, 0, 1.
  std::array<std::size_t, N> order{};
  for (std::size_t i = 0; i < N; ++i) order[i] = i;
  std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return columns[a].key < columns[b].key; });
  return order;
}

}  // namespace

std::string PartsJson(const PartsSizing& parts, const PartsTable& shown) {
  // Both orders depend only on the fixed column tables, so they are worked out at the first call
  // and kept for later ones.
  static const auto candidateOrder = SortedOrder(kColumns);
  static const auto accuracyOrder = SortedOrder(kAccuracyColumns);
  // The outer keys are not sorted by code; a new one has to be put at its alphabetical place among
  // these literals.
  std::string json = "{\"Accuracy\":";
  if (parts.Accuracy) {
    for (std::size_t k = 0; k < accuracyOrder.size(); ++k) {
      // The first round opens the object, which relies on there being at least one budget column.
      json += k > 0 ? "," : "{";
      AppendJsonString(json, kAccuracyColumns[accuracyOrder[k]].key);
      // The same index picks the key above and the field here, which keeps each figure under its
      // own name.
      json += ':' + JsonNumber((*parts.Accuracy).*kBudgetFields[accuracyOrder[k]]);
    }
    json += '}';
  } else {
    json += "null";
  }
  json += ",\"Candidates\":[";
  // With no candidates the loop adds nothing and the array is written as [].
  for (std::size_t i = 0; i < parts.Candidates.size(); ++i) {
    json += i > 0 ? ",{" : "{";
    for (std::size_t k = 0; k < candidateOrder.size(); ++k) {
      if (k > 0) json += ',';
      const std::string_view key = kColumns[candidateOrder[k]].key;
      AppendJsonString(json, key);
      json += ':';
      AppendValue(json, parts.Candidates[i], key);
    }
    json += '}';
  }
  json += "],\"Faults\":[";
  for (std::size_t i = 0; i < parts.Faults.size(); ++i) {
    json += i > 0 ? ",{\"Input\":" : "{\"Input\":";
    AppendJsonString(json, InputKey(parts.Faults[i].input));
    // The fault's explanation goes out as Message, and its text as Text.
    json += ",\"Message\":";
    AppendJsonString(json, parts.Faults[i].explanation);
    json += ",\"Text\":";
    AppendJsonString(json, parts.Faults[i].text);
    json += '}';
  }
  json += "],\"IdealExact\":" + JsonNumber(parts.IdealExact) +
          ",\"IdealResistor\":" + JsonNumber(parts.IdealResistor) + ",\"Notes\":";
  AppendStrings(json, shown.notes);
  json += ",\"Recommendation\":";
  // An empty recommendation is written as null, not as "". The cast to void gives both arms of the
  // conditional one type, since AppendJsonString returns nothing.
  shown.recommendation.empty() ? void(json += "null") : AppendJsonString(json, shown.recommendation);
  json += '}';
  return json;
}


}  // namespace kvg::form::parts
