/*
 * Words the finished PartsTable for display and copying, and gathers the input boxes' texts into a
 * request. Heading supplies the column titles for both the budget lines and the copied table, so
 * units look alike in each. TabSeparated relies on the table as TabulateParts fills it, with cells
 * already in column order.
 */
#include "form/parts_texts.h"

#include <algorithm>

namespace kvg::form::parts {

std::string RowName(const Row& row) {
  std::string name = std::string(row.series) + " " + std::string(row.side);
  if (!row.part.empty()) name.append(" ").append(row.part);
  // The recommendation takes precedence, and a row whose verdict is "-" gets no remark, just as
  // one that fits without being chosen.
  if (row.recommended) name.append(", recommended");
  else if (row.fits == kNo) name.append(", does not fit");
  return name;
}

std::string WithMnemonic(std::string_view caption, char letter) {
  std::string marked(caption);
  // The search is case-sensitive and takes the first match: 'e' turns "Series:" into "S&eries:". A
  // letter not found leaves the caption unmarked.
  if (const std::size_t at = marked.find(letter); at != std::string::npos) marked.insert(at, "&");
  return marked;
}

std::string Heading(const Column& column, std::string_view beforeUnit) {
  std::string heading(column.caption);
  if (!column.unit.empty()) heading.append(beforeUnit).append("(").append(column.unit).append(")");
  return heading;
}

std::string BudgetLine(const Column& column, std::string_view figure) {
  return Heading(column, " ").append(": ").append(figure);
}

// The key must be one of kAccuracyColumns, as the search result is dereferenced without a check
// for the end. The reference stays valid, since the array is static.
const Column& AccuracyColumn(std::string_view key) {
  // The page's compiler has no std::ranges::find.
  return *std::find_if(kAccuracyColumns.begin(), kAccuracyColumns.end(),
                       [key](const Column& column) { return column.key == key; });
}

std::string TabSeparated(const PartsTable& table) {
  std::string text;
  const auto line = [&text](std::string_view caption, std::string_view figure) {
    text.append(caption).append("\t").append(figure).append("\n");
  };
  for (const auto& [caption, figure] : table.context) line(caption, figure);
  const auto captionOf = [](std::string_view caption) { return caption.substr(0, caption.find(':')); };
  // An unsized table ends after its context, with no blank line or headings; a guarded one adds no
  // failure line either.
  if (!table.sized) {
    if (!table.failure.empty()) line("Failure", table.failure);
    return text;
  }
  line(captionOf(kIdealResistorCaption), table.idealResistor);
  line(captionOf(kIdealExactCaption), table.idealExact);
  line(captionOf(kRecommendationCaption), table.recommendation.empty() ? kNone : std::string_view(table.recommendation));
  // Indexes accuracy by column, so a sized table must hold one cell for each accuracy column.
  for (std::size_t i = 0; i < kAccuracyColumns.size(); ++i) line(Heading(kAccuracyColumns[i], " "), table.accuracy[i].text);
  for (const Fault& fault : table.faults) line("Fault", fault.message);
  for (const std::string& note : table.notes) line("Note", note);
  // The previous line has ended already, so this newline makes the blank line that separates
  // context from rows.
  text += '\n';
  for (std::size_t i = 0; i < kColumns.size(); ++i) text.append(i ? "\t" : "").append(Heading(kColumns[i], " "));
  text += '\n';
  for (const Row& row : table.rows) {
    for (std::size_t i = 0; i < row.cells.size(); ++i) text.append(i ? "\t" : "").append(row.cells[i].text);
    text += '\n';
  }
  return text;
}

PartsRequest RequestFrom(std::string_view current, std::string_view capacity,
                         const std::array<std::string_view, kInputCount>& texts, std::optional<Series> only) {
  // Texts are picked by InputIndex, where stock is last, while the initialisers follow the field
  // order of PartsRequest. The input fields are string views, so the texts must outlive the
  // request.
  return {.Current = current,
          .Capacity = capacity,
          .Peak = texts[kPeak],
          .Stock = texts[kStock],
          .Tolerance = texts[kTolerance],
          .Tcr = texts[kTcr],
          .Tmin = texts[kTmin],
          .Tmax = texts[kTmax],
          .OnlySeries = only};
}

}  // namespace kvg::form::parts
