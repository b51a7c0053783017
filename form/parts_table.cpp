/*
 * Turns a sizing outcome and its request into a PartsTable of finished strings. TabulateParts
 * drives the work: it records the inputs first, returns early with the reason if the sizing
 * failed, and otherwise fills rows, accuracy cells, notes, faults and the recommendation. The
 * small helpers format one figure, cell or phrase each. The recommendation compares candidates by
 * their address inside parts.Candidates, so its helpers must be handed elements of that vector,
 * not copies. An absent figure is written as kNone throughout.
 */
#include "form/parts_table.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "form/captions.h"
#include "form/parts_texts.h"
#include "sizing/failure_text.h"
#include "sizing/number_text.h"
#include "sizing/shown_text.h"

namespace kvg::form::parts {
namespace {

std::string Figure(const std::optional<double>& value) { return value ? NumberText(*value) : std::string(kNone); }

// The member pointer picks the figure, so one function serves the budget columns of the rows and
// the accuracy cells alike. Without a budget the pointer is not applied and the cell is "-".
std::string BudgetText(const std::optional<AccuracyBudget>& budget, double AccuracyBudget::*field) {
  return budget ? NumberText((*budget).*field) : std::string(kNone);
}

// Fits() has three states: no verdict gives "-", which has to be tested before the value is read.
std::string_view FitsText(const PartCandidate& c) {
  const auto fits = c.Fits();
  return !fits ? kNone : *fits ? kYes : kNo;
}

Row RowOf(const PartCandidate& c) {
  // The order here must be that of kColumns, because the loop below pairs text and key by index
  // alone.
  const std::string texts[] = {
      std::string(c.Series),
      std::string(SideName(c.Side)),
      c.Part.empty() ? std::string(kNone) : c.Part,
      NumberText(c.Resistor),
      std::string(c.PreScalerText),
      NumberText(c.MaxCurrent),
      NumberText(c.ChargeLsb),
      NumberText(c.FullScaleAcr),
      Figure(c.CapacityShare),
      NumberText(c.Deviation),
      NumberText(c.CurrentMargin),
      NumberText(c.RegisterMargin),
      NumberText(c.Power),
      Figure(c.PeakPower),
      Figure(c.SenseVoltage),
      Figure(c.Rating),
      BudgetText(c.Budget, &AccuracyBudget::Tolerance),
      BudgetText(c.Budget, &AccuracyBudget::Tcr),
      BudgetText(c.Budget, &AccuracyBudget::Drift),
      BudgetText(c.Budget, &AccuracyBudget::WorstCase),
      BudgetText(c.Budget, &AccuracyBudget::Rss),
      BudgetText(c.Budget, &AccuracyBudget::ChargeError),
      std::string(!c.Fits() ? kNone : c.Recommended ? kYes : kNo),
      std::string(FitsText(c)),
      BreaksInWords(c),
  };
  // This catches a column added on one side only. Two entries swapped still compile and would put
  // figures under the wrong heading.
  static_assert(std::size(texts) == kColumns.size());
  // Series, side, part and verdict are kept beside the cells too, so that RowName can read them
  // without searching by key.
  Row row{c.Series, SideName(c.Side), c.Part, c.Recommended, FitsText(c), {}};
  for (std::size_t i = 0; i < kColumns.size(); ++i) row.cells.push_back({kColumns[i].key, texts[i]});
  return row;
}

// Takes the ideal as text already formatted for the table, so the note and the table show the same
// figure. A value equal to the ideal counts as below, hence "at or below".
std::string NoteOf(const MissingCandidate& missing, const std::string& ideal) {
  const std::string where = missing.Side == Side::Below ? "at or below " : "above ";
  const std::string what = missing.Series == kStockName ? "No stock value " : "No " + std::string(missing.Series) + " value ";
  return what + where + ideal + " mOhm.";
}

// "E24 270 mOhm", "stock 250 mOhm", or "stock part RL-270 of 270 mOhm".
std::string NameOf(const PartCandidate& c) {
  const std::string resistor = NumberText(c.Resistor) + " mOhm";
  if (!c.Part.empty()) return "stock part " + c.Part + " of " + resistor;
  return std::string(c.Series) + " " + resistor;
}

// Joins with commas and a final "and": two items give "a and b", three give "a, b and c", one
// stands alone and none gives "".
std::string Listed(const std::vector<std::string>& items) {
  std::string text;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) text += i + 1 == items.size() ? " and " : ", ";
    text += items[i];
  }
  return text;
}

// The power check compares watts and the other checks compare percentages, so both the unit and
// the noun depend on it.
std::string BreakInWords(const Break& b) {
  const bool power = b.check == Break::Check::Power;
  const char* unit = power ? " W" : " %";
  return std::string(CheckName(b.check)) + (power ? " rating " : " margin ") + NumberText(b.has) + unit + " (" +
         NumberText(b.needs) + unit + " needed)";
}

std::string ChecksOf(const PartCandidate& c) {
  std::string checks;
  // Without a verdict this is "-", but an empty list of breaks gives "", unlike BreaksInWords,
  // which writes "-" for both.
  if (!c.Breaks) return std::string(kNone);
  for (const Break& b : *c.Breaks) checks.append(checks.empty() ? "" : ", ").append(CheckName(b.check));
  return checks;
}

// The smallest margin kept, and the check it belongs to.
std::pair<double, std::string_view> SmallestMargin(const PartCandidate& c) {
  // Starts from the current margin and replaces it only on a strictly smaller one, so a tie keeps
  // the earlier check. Power is left out because its figures are in watts. For 270 mOhm at 100 mA
  // and 1000 mAh the current margin is about 85 % and the register margin 3.16 %, so "register" is
  // named.
  std::pair<double, std::string_view> smallest{c.CurrentMargin, CheckName(Break::Check::Current)};
  if (c.PeakMargin && *c.PeakMargin < smallest.first) smallest = {*c.PeakMargin, CheckName(Break::Check::Peak)};
  if (c.RegisterMargin < smallest.first) smallest = {c.RegisterMargin, CheckName(Break::Check::Register)};
  return smallest;
}

// The order the recommendation weighs candidates in: stock, then E24 ... E192; the nearest; the lower; the first.
std::tuple<std::size_t, double, double, std::ptrdiff_t> Preference(const PartCandidate& c, const PartsSizing& parts) {
  const auto series = SeriesNamed(c.Series);
  // Stock is 0 and a series is its enum value plus one, so the enumerators' order decides the
  // preference. A name SeriesNamed does not know sorts last with 99.
  const std::size_t group = c.Series == kStockName ? 0 : series ? static_cast<std::size_t>(*series) + 1 : 99;
  // The position in the vector breaks the last tie, so two different candidates never compare
  // equal. The subtraction is defined only if c is an element of parts.Candidates.
  return {group, std::abs(c.Deviation), c.Resistor, &c - parts.Candidates.data()};
}

std::string Chosen(const PartsSizing& parts, const PartCandidate& best) {
  const auto [margin, check] = SmallestMargin(best);
  std::string sentence = "Buy " + NameOf(best) + " at M = " + std::string(best.PreScalerText) + ", " +
                         (best.Rating ? "rated " + NumberText(*best.Rating) + " W" : "with no rating up to 5 W") +
                         ", with a smallest margin of " + NumberText(margin) + " % (" + std::string(check) + "): ";
  // Passed over: nearer values from a series preferred less, and parts nearer or preferred that do not fit.
  std::vector<std::string> later, first, nearer;
  for (const PartCandidate& c : parts.Candidates) {
    // Identity is by address, since two candidates may share series, value and deviation.
    if (&c == &best) continue;
    // The distance counts on both sides of the ideal: at 278.53 mOhm, 287 is 8.47 away and so
    // nearer than 270, which is 8.53 away.
    const bool closer = std::abs(c.Deviation) < std::abs(best.Deviation);
    const bool before = Preference(c, parts) < Preference(best, parts);
    if (c.Fits() == true) {
      // A part that fits but is no nearer than the chosen one needs no explanation and is left
      // out.
      if (closer) later.push_back(NameOf(c));
    } else if (before) {
      // Tested ahead of closeness, so a candidate lands in one list at most. Stock A and B, both
      // 260 mOhm, tie until their position, so A comes before B without being nearer. A candidate
      // without a verdict is also handled here or below, as only true passes the test above.
      first.push_back(NameOf(c) + " (" + ChecksOf(c) + ")");
    } else if (closer) {
      nearer.push_back(NameOf(c) + " (" + ChecksOf(c) + ")");
    }
  }
  std::vector<std::string> reasons;
  if (best.Series == kStockName) reasons.emplace_back("your own stock comes first");
  if (!later.empty()) {
    reasons.push_back(Listed(later) + (later.size() == 1 ? " is" : " are") +
                      " nearer but from a series preferred less (stock, E24, E48, E96, E192 in turn)");
  }
  if (!first.empty()) {
    reasons.push_back(Listed(first) + (first.size() == 1 ? " comes first but does not fit" : " come first but do not fit"));
  }
  if (!nearer.empty()) {
    reasons.push_back(Listed(nearer) + (nearer.size() == 1 ? " is nearer but does not fit" : " are nearer but do not fit"));
  }
  // Reached only when the choice is not stock and no candidate was listed as passed over.
  if (reasons.empty()) reasons.emplace_back("it is the nearest value that fits");
  // Semicolons part the reasons, because the lists inside them already use commas.
  for (std::size_t i = 0; i < reasons.size(); ++i) sentence.append(i ? "; " : "").append(reasons[i]);
  return sentence + ".";
}

std::string NoneFits(const PartsSizing& parts) {
  std::vector<std::string> lacks;
  // One slot per check, holding the first break of that kind. The pointers lead into
  // parts.Candidates, which stays unchanged while they are used.
  const Break* first[4] = {};
  for (const PartCandidate& c : parts.Candidates) {
    lacks.push_back(NameOf(c) + ": " + BreaksInWords(c));
    if (!c.Breaks) continue;
    for (const Break& b : *c.Breaks) {
      // The enum value is the index, so Break::Check must stay within 0 to 3, in the order the
      // advice below reads the slots: current, peak, register, power.
      auto& slot = first[static_cast<std::size_t>(b.check)];
      if (!slot) slot = &b;
    }
  }
  std::vector<std::string> advice;
  const auto kept = [](const Break* b, std::string_view what) {
    return "needs a lower resistor than any offered to keep " + NumberText(b->needs) + " % " + std::string(what) +
           " margin";
  };
  // Each kind of break gives one piece of advice, however many candidates share it. With 16 and 18
  // mOhm both short on peak, the peak is mentioned once, with the figure needed from the 16 mOhm
  // break.
  if (const Break* b = first[0]) advice.push_back("the maximum current of " + NumberText(parts.Current) + " mA " + kept(b, "current"));
  if (const Break* b = first[1]) advice.push_back("the peak current of " + NumberText(parts.Peak) + " mA " + kept(b, "peak"));
  if (const Break* b = first[2]) advice.push_back("the capacity of " + NumberText(parts.Capacity) + " mAh " + kept(b, "register"));
  if (const Break* b = first[3]) advice.push_back("a stock part rated " + NumberText(b->needs) + " W or more is needed");
  std::string sentence = "Nothing fits (";
  for (std::size_t i = 0; i < lacks.size(); ++i) sentence.append(i ? "; " : "").append(lacks[i]);
  return sentence + "): " + Listed(advice) + ".";
}

}  // namespace

std::string_view InputKey(PartsInput input) {
  switch (input) {
    case PartsInput::Current: return "current";
    case PartsInput::Capacity: return "capacity";
    case PartsInput::Peak: return "peak";
    case PartsInput::Stock: return "stock";
    case PartsInput::Tolerance: return "tolerance";
    case PartsInput::Tcr: return "tcr";
    case PartsInput::Tmin: return "tmin";
    case PartsInput::Tmax: return "tmax";
  }
  // Reached only by a value outside the enumerators above. The keys must equal those in kInputs,
  // so that a fault finds its box.
  return {};
}

std::string BreaksInWords(const PartCandidate& candidate) {
  // No verdict and no breaks read the same here; the Fits column tells them apart.
  if (!candidate.Breaks || candidate.Breaks->empty()) return std::string(kNone);
  std::string words;
  for (const Break& b : *candidate.Breaks) words.append(words.empty() ? "" : ", ").append(BreakInWords(b));
  return words;
}

std::string RecommendationOf(const PartsSizing& parts) {
  // A fault silences the sentence even if there are candidates, since a verdict may hang on the
  // input at fault.
  if (!parts.Faults.empty() || parts.Candidates.empty()) return {};
  // The test is for presence, not value, so index 0 is a valid recommendation.
  if (parts.Recommended) return Chosen(parts, parts.Candidates[*parts.Recommended]);
  return NoneFits(parts);
}

std::string DroppedInWords(const StockDrop& drop) {
  const std::string line = "Stock line " + NumberText(static_cast<double>(drop.Line)) + ": ";
  // An empty column name marks a value from a plain list, where there is no row to quote besides
  // the value itself.
  if (drop.Column.empty()) {
    return line + "\"" + Escaped(QuotedInput(drop.Cell)) + "\" is no resistance in mOhm, so it is left out.";
  }
  return line + "the " + std::string(drop.Column) + " \"" + Escaped(QuotedInput(drop.Cell)) + "\" cannot be read, so the row \"" +
         Escaped(QuotedInput(drop.Row)) + "\" is left out.";
}

PartsTable TabulateParts(const PartsOutcome& outcome, const PartsRequest& request) {
  PartsTable table;
  for (const auto& [caption, text] : {std::pair{caption::kMaxCurrent, request.Current}, {caption::kBatteryCapacity, request.Capacity}}) {
    // The caption is cut at its colon, giving "Maximum Current (mA)"; one without a colon is kept
    // whole.
    table.context.emplace_back(std::string(caption.substr(0, caption.find(':'))), Escaped(text));
  }
  for (const Input& input : kInputs) {
    std::string text(request.*input.field);
    // A library of many lines is counted, so that a cell stays one line.
    if (const auto lines = std::count(text.begin(), text.end(), '\n'); lines > 0) {
      // A last line without a newline still counts: "250\n300" holds one newline and gives 2. The
      // count is above zero here, so text.back() has a character to read.
      text = "a library of " + NumberText(static_cast<double>(lines + (text.back() == '\n' ? 0 : 1))) + " lines";
    }
    // A tab would read as a cell border in the copied text, so it becomes a space.
    std::replace(text.begin(), text.end(), '\t', ' ');
    table.context.emplace_back(std::string(input.accessibleName), Escaped(text));
  }
  // The context is already filled, so a failed table can still be copied with its inputs; sized
  // stays false and the rows stay empty.
  if (!outcome) {
    table.failure = outcome.error().explanation;
    table.failureInput = InputKey(outcome.error().input);
    return table;
  }
  const PartsSizing& parts = *outcome;
  table.sized = true;
  table.idealResistor = NumberText(parts.IdealResistor);
  table.idealExact = NumberText(parts.IdealExact);
  for (const PartCandidate& candidate : parts.Candidates) table.rows.push_back(RowOf(candidate));
  // Same order as kAccuracyColumns; as with the row texts, the assertion below checks the count
  // but not the order.
  double AccuracyBudget::* const fields[] = {&AccuracyBudget::Tolerance, &AccuracyBudget::Tcr,
                                                   &AccuracyBudget::Drift,     &AccuracyBudget::WorstCase,
                                                   &AccuracyBudget::Rss,       &AccuracyBudget::ChargeError};
  static_assert(std::size(fields) == kAccuracyColumns.size());
  for (std::size_t i = 0; i < kAccuracyColumns.size(); ++i) {
    table.accuracy.push_back({kAccuracyColumns[i].key, BudgetText(parts.Accuracy, fields[i])});
  }
  // Needs table.idealResistor set above. Missing sides come before dropped stock in the notes.
  for (const MissingCandidate& missing : parts.Missing) table.notes.push_back(NoteOf(missing, table.idealResistor));
  for (const StockDrop& drop : parts.Dropped) table.notes.push_back(DroppedInWords(drop));
  for (const PartsError& fault : parts.Faults) table.faults.push_back({InputKey(fault.input), fault.explanation});
  table.recommendation = RecommendationOf(parts);
  return table;
}

}  // namespace kvg::form::parts
