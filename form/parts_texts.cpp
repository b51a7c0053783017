#include "form/parts_texts.h"

#include <algorithm>

namespace kvg::form::parts {

std::string Heading(const Column& column, std::string_view beforeUnit) {
  std::string heading(column.caption);
  if (!column.unit.empty()) heading.append(beforeUnit).append("(").append(column.unit).append(")");
  return heading;
}

std::string BudgetLine(const Column& column, std::string_view figure) {
  return Heading(column, " ").append(": ").append(figure);
}

const Column& AccuracyColumn(std::string_view key) {
  // The page's compiler has no std::ranges::find.
  return *std::find_if(kAccuracyColumns.begin(), kAccuracyColumns.end(),
                       [key](const Column& column) { return column.key == key; });
}

std::string TabSeparated(const PartsTable& table) {
  std::string text;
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
