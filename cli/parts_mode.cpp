/*
 * Turns option texts into settings, and one current and capacity into a written record.
 * ReadPartsSettings gives settings or a refusal; AnswerParts builds a request from those settings,
 * sizes it, tabulates the outcome and passes the table to WriteTable, WriteRow or the JSON writer.
 * The two text writers draw on the same cells in the same column order. Messages go to the error
 * stream, and the exit code keeps bad usage apart from a failed sizing.
 */
#include "cli/parts_mode.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <ostream>
#include <vector>

#include "cli/answer.h"
#include "form/hidden_inputs.h"
#include "form/parts_table.h"
#include "form/report_fields.h"
#include "sizing/number_text.h"

namespace kvg::cli {
namespace {

namespace table = form::parts;

// Figures stand right-aligned under their heading, words left-aligned.
bool RightAligned(std::string_view key) { return key != "Series" && key != "Side" && key != "Fits" && key != "Breaks"; }

void Pad(std::string& line, std::string_view text, std::size_t width, bool right) {
  // The min keeps the unsigned subtraction from wrapping: a text wider than its column gets no
  // blanks and is written whole.
  const std::string blanks(width - std::min(width, text.size()), ' ');
  if (right) line.append(blanks).append(text);
  else line.append(text).append(blanks);
}

// Each caption stands a word to a line, above its unit, so that a column is
// no wider than its widest figure or word.
std::vector<std::vector<std::string>> HeadingLines() {
  const auto& columns = table::kColumns;
  std::vector<std::vector<std::string>> words(columns.size());
  std::size_t lines = 0;
  for (std::size_t i = 0; i < columns.size(); ++i) {
    std::string_view caption = columns[i].caption;
    // Cuts the caption at each blank; what is left after the last one is added below. "Full Scale
    // ACR" gives "Full", "Scale" and "ACR", and a caption without a blank is one word.
    for (std::size_t blank; (blank = caption.find(' ')) != std::string_view::npos; caption.remove_prefix(blank + 1)) {
      words[i].emplace_back(caption.substr(0, blank));
    }
    words[i].emplace_back(caption);
    lines = std::max(lines, words[i].size());
  }
  // One line more than the longest caption has words, for the units. With lines at 3, a one-word
  // caption goes to index 2 and its unit to index 3, so short captions sit at the bottom, next to
  // their units.
  std::vector<std::vector<std::string>> heading(lines + 1, std::vector<std::string>(columns.size()));
  for (std::size_t i = 0; i < columns.size(); ++i) {
    const std::size_t first = lines - words[i].size();  // the last word sits on the units line
    for (std::size_t w = 0; w < words[i].size(); ++w) heading[first + w][i] = words[i][w];
    if (!columns[i].unit.empty()) heading[lines][i] = "(" + std::string(columns[i].unit) + ")";
  }
  return heading;
}

void WriteTable(const table::PartsTable& parts, std::ostream& out) {
  const auto& columns = table::kColumns;
  const auto heading = HeadingLines();
  // Measured over heading and rows before anything is written, since each line is padded to the
  // same widths.
  std::vector<std::size_t> widths(columns.size());
  for (std::size_t i = 0; i < columns.size(); ++i) {
    for (const auto& line : heading) widths[i] = std::max(widths[i], line[i].size());
    for (const table::Row& row : parts.rows) widths[i] = std::max(widths[i], row.cells[i].text.size());
  }
  // Lays out one line from a function that gives column i's text, so heading and rows share the
  // same gaps, widths and skipped columns. A blank heading cell is still padded, which keeps the
  // columns after it in place. Blanks at the end are cut, so an empty last heading cell leaves no
  // trailing space.
  const auto line = [&](auto textOf) {
    std::string written;
    for (std::size_t i = 0; i < columns.size(); ++i) {
      if (!columns[i].plain) continue;
      if (!written.empty()) written.append("  ");
      Pad(written, textOf(i), widths[i], RightAligned(columns[i].key));
    }
    while (!written.empty() && written.back() == ' ') written.pop_back();
    return written + "\n";
  };
  std::string written = std::string(table::kIdealResistorCaption) + parts.idealResistor + "\n" +
                        std::string(table::kIdealExactCaption) + parts.idealExact + "\n\n";
  for (const auto& texts : heading) written += line([&](std::size_t i) { return std::string_view(texts[i]); });
  for (const table::Row& row : parts.rows) written += line([&](std::size_t i) { return std::string_view(row.cells[i].text); });
  for (const std::string& note : parts.notes) written += note + "\n";
  written += "\n";
  for (std::size_t i = 0; i < table::kAccuracyColumns.size(); ++i) {
    const table::Column& column = table::kAccuracyColumns[i];
    written.append(column.caption).append(" (").append(column.unit).append("): ").append(parts.accuracy[i].text);
    written += "\n";
  }
  if (!parts.recommendation.empty()) written.append("\n").append(table::kRecommendationCaption).append(parts.recommendation) += "\n";
  out << written;
}

// Writes every cell, also those of the columns WriteTable skips as not plain. The number of fields
// grows with the candidates, so the accuracy figures and the chosen part are found by counting
// from the end of the line.
void WriteRow(const table::PartsTable& parts, std::ostream& out) {
  std::string written = parts.idealResistor;
  for (const table::Row& row : parts.rows) {
    for (const table::Cell& cell : row.cells) written.append("\t").append(cell.text);
  }
  for (const table::Cell& cell : parts.accuracy) written.append("\t").append(cell.text);
  // The recommended part's series, resistor and M close the line.
  const auto chosen = std::find_if(parts.rows.begin(), parts.rows.end(), [](const table::Row& row) { return row.recommended; });
  for (const std::string_view key : {"Series", "Resistor", "PreScaler"}) {
    written.append("\t");
    // Without a recommended row each of the three fields still gets a placeholder, so the count
    // from the end holds.
    if (chosen == parts.rows.end()) {
      written.append(table::kNone);
      continue;
    }
    for (const table::Cell& cell : chosen->cells) {
      if (cell.key == key) written.append(cell.text);
    }
  }
  out << written << '\n';
}

// The error as the ideal mode words it: its guard word for word, else the core's explanation.
Refusal Refused(const PartsError& error) {
  // A guarded error is worded by Guard under the argument's own name; an input other than the
  // current is worded as the capacity. When Guard gives nothing, the explanation below serves.
  if (error.kind == PartsError::Kind::Guarded) {
    const bool current = error.input == PartsInput::Current;
    if (auto guard = current ? Guard(error.text, "CURRENT", "maximum current", "mA")
                             : Guard(error.text, "CAPACITY", "battery capacity", "mAh")) {
      return *std::move(guard);
    }
  }
  // Failed alone maps to a failure. A CURRENT of "0.0" ends this way with 1, while "0" is guarded
  // and ends with 2.
  return Refusal{error.kind == PartsError::Kind::Failed ? kFailure : kBadUsage, error.explanation};
}

}  // namespace

// The first problem found is returned and the later options are not looked at. Tolerance, TCR and
// the two temperatures are passed on as text, so a value such as "abc" is refused only when
// AnswerParts sizes the request.
std::variant<PartsSettings, Refusal> ReadPartsSettings(const PartsOptionTexts& texts) {
  PartsSettings settings;
  if (texts.series) {
    settings.series = SeriesNamed(*texts.series);
    if (!settings.series) return Refusal{kBadUsage, "--series is \"" + *texts.series + "\"; give E24, E48, E96 or E192"};
  }
  if (texts.stock) {
    // An empty text has no such character either, so "" is refused along with "," and " , ".
    if (texts.stock->find_first_not_of(" \t,") == std::string::npos) {
      return Refusal{kBadUsage, "--stock needs its values in mOhm separated by commas, as in --stock 250,270,300"};
    }
    settings.stock = *texts.stock;
  }
  if (texts.stockFile) {
    if (texts.stock) return Refusal{kBadUsage, "--stock and --stock-file are one list; give one of them"};
    // Read whole: a library has no length bound, and the core reads it as a box's text.
    std::ifstream file(*texts.stockFile, std::ios::binary);
    if (!file) return Refusal{kBadUsage, "--stock-file \"" + *texts.stockFile + "\" cannot be opened for reading"};
    settings.stock.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    if (file.bad()) return Refusal{kBadUsage, "--stock-file \"" + *texts.stockFile + "\" could not be read"};
    // Line breaks and semicolons count as separators here too, so a file of blank lines is refused
    // like an empty one.
    if (settings.stock.find_first_not_of(" \t\r\n,;") == std::string::npos) {
      return Refusal{kBadUsage, "--stock-file \"" + *texts.stockFile + "\" holds no values"};
    }
  }
  if (texts.peak) {
    // An empty peak in the settings means that none was given, so an option given as "" has to be
    // refused here or it would pass unnoticed.
    if (texts.peak->empty()) return Refusal{kBadUsage, "--peak needs the peak current in mA"};
    settings.peak = *texts.peak;
  }
  if (texts.tolerance) settings.tolerance = *texts.tolerance;
  if (texts.tcr) settings.tcr = *texts.tcr;
  if (texts.temperature) {
    // The first ":" after the first character: MIN may carry its own sign.
    const std::size_t colon = texts.temperature->find(':', 1);
    // The search starts at index 1, so an empty text and ":60" end here as well. "-20:60" has its
    // colon at 3 and splits into "-20" and "60".
    if (colon == std::string::npos) {
      return Refusal{kBadUsage, "--temperature is \"" + *texts.temperature + "\"; give MIN:MAX in C, as in -20:60"};
    }
    settings.tmin = texts.temperature->substr(0, colon);
    settings.tmax = texts.temperature->substr(colon + 1);
  }
  return settings;
}

int AnswerParts(const PartsSettings& settings, std::string_view current, std::string_view capacity, Format format,
                std::ostream& out, std::ostream& err, std::string_view where) {
  const PartsRequest request{.Current = current,
                             .Capacity = capacity,
                             .Peak = settings.peak,
                             .Stock = settings.stock,
                             .Tolerance = settings.tolerance,
                             .Tcr = settings.tcr,
                             .Tmin = settings.tmin,
                             .Tmax = settings.tmax,
                             .OnlySeries = settings.series};
  // Comes before the sizing, so the check for hidden characters also covers a request that is then
  // refused.
  WarnOfHidden(err, where, form::HiddenInParts(request));
  const PartsOutcome outcome = SizeParts(request);
  if (!outcome) {
    // Nothing has been written to `out` at this point, nor is it on the bad-usage return below;
    // only `err` gets a message.
    const Refusal refusal = Refused(outcome.error());
    Say(err, where, refusal.message);
    return refusal.code;
  }
  // A bad option is bad usage, as before anything is written.
  for (const PartsError& fault : outcome->Faults) {
    if (fault.kind == PartsError::Kind::BadInput) {
      Say(err, where, fault.explanation);
      return kBadUsage;
    }
  }
  const table::PartsTable parts = table::TabulateParts(outcome, request);
  if (format == Format::Json) {
    std::string written;
    form::report::AppendPartsJson(written, *outcome, parts);
    out << written << '\n';
  } else if (format == Format::Text) WriteTable(parts, out);
  else WriteRow(parts, out);
  // A figure that could not be given leaves "-" in its place, and a failure.
  for (const PartsError& fault : outcome->Faults) Say(err, where, fault.explanation);
  // The record is already written when faults make this a failure, so an exit code of kFailure
  // does not mean that `out` is empty. BadInput faults have returned above.
  return outcome->Faults.empty() ? kSuccess : kFailure;
}

}  // namespace kvg::cli
