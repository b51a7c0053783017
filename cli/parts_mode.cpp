#include "cli/parts_mode.h"

#include <algorithm>
#include <ostream>
#include <vector>

#include "cli/answer.h"
#include "form/parts_table.h"
#include "form/report_fields.h"

namespace kvg::cli {
namespace {

namespace table = form::parts;

// Figures stand right-aligned under their heading, words left-aligned.
bool RightAligned(std::string_view key) { return key != "Series" && key != "Side" && key != "Fits" && key != "Breaks"; }

void Pad(std::string& line, std::string_view text, std::size_t width, bool right) {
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
    for (std::size_t blank; (blank = caption.find(' ')) != std::string_view::npos; caption.remove_prefix(blank + 1)) {
      words[i].emplace_back(caption.substr(0, blank));
    }
    words[i].emplace_back(caption);
    lines = std::max(lines, words[i].size());
  }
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
  std::vector<std::size_t> widths(columns.size());
  for (std::size_t i = 0; i < columns.size(); ++i) {
    for (const auto& line : heading) widths[i] = std::max(widths[i], line[i].size());
    for (const table::Row& row : parts.rows) widths[i] = std::max(widths[i], row.cells[i].text.size());
  }
  const auto line = [&](auto textOf) {
    std::string written;
    for (std::size_t i = 0; i < columns.size(); ++i) {
      if (i > 0) written.append("  ");
      Pad(written, textOf(i), widths[i], RightAligned(columns[i].key));
    }
    while (!written.empty() && written.back() == ' ') written.pop_back();
    return written + "\n";
  };
  std::string written = std::string(table::kIdealResistorCaption) + parts.idealResistor + "\n\n";
  for (const auto& texts : heading) written += line([&](std::size_t i) { return std::string_view(texts[i]); });
  for (const table::Row& row : parts.rows) written += line([&](std::size_t i) { return std::string_view(row.cells[i].text); });
  for (const std::string& note : parts.notes) written += note + "\n";
  written += "\n";
  for (std::size_t i = 0; i < table::kAccuracyColumns.size(); ++i) {
    const table::Column& column = table::kAccuracyColumns[i];
    written.append(column.caption).append(" (").append(column.unit).append("): ").append(parts.accuracy[i].text);
    written += "\n";
  }
  out << written;
}

void WriteRow(const table::PartsTable& parts, std::ostream& out) {
  std::string written = parts.idealResistor;
  for (const table::Row& row : parts.rows) {
    for (const table::Cell& cell : row.cells) written.append("\t").append(cell.text);
  }
  for (const table::Cell& cell : parts.accuracy) written.append("\t").append(cell.text);
  out << written << '\n';
}

Refusal Refused(const PartsTrouble& trouble, std::string_view current, std::string_view capacity) {
  switch (trouble.kind) {
    case PartsTrouble::Kind::Guarded:
      // The ideal mode's guard, word for word.
      if (const Reply guarded = Size(Mode::Ideal, current, capacity); std::holds_alternative<Refusal>(guarded)) {
        return std::get<Refusal>(guarded);
      }
      return Refusal{kBadUsage, "CURRENT and CAPACITY may not be empty or 0"};
    case PartsTrouble::Kind::BadInput:
      return Refusal{kBadUsage, trouble.explanation};
    case PartsTrouble::Kind::Failed:
      break;
  }
  return Refusal{kFailure, trouble.explanation};
}

}  // namespace

std::variant<PartsSettings, Refusal> ReadPartsSettings(const PartsOptionTexts& texts) {
  PartsSettings settings;
  if (texts.series) {
    settings.series = SeriesNamed(*texts.series);
    if (!settings.series) return Refusal{kBadUsage, "--series is \"" + *texts.series + "\"; give E24, E48, E96 or E192"};
  }
  if (texts.stock) {
    if (texts.stock->find_first_not_of(" \t,") == std::string::npos) {
      return Refusal{kBadUsage, "--stock needs its values in mOhm separated by commas, as in --stock 250,270,300"};
    }
    settings.stock = *texts.stock;
  }
  if (texts.peak) {
    if (texts.peak->empty()) return Refusal{kBadUsage, "--peak needs the peak current in mA"};
    settings.peak = *texts.peak;
  }
  if (texts.tolerance) settings.tolerance = *texts.tolerance;
  if (texts.tcr) settings.tcr = *texts.tcr;
  if (texts.temperature) {
    // The first ":" after the first character: MIN may carry its own sign.
    const std::size_t colon = texts.temperature->find(':', 1);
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
  const PartsOutcome outcome = SizeParts({.Current = current,
                                          .Capacity = capacity,
                                          .Peak = settings.peak,
                                          .Stock = settings.stock,
                                          .Tolerance = settings.tolerance,
                                          .Tcr = settings.tcr,
                                          .Tmin = settings.tmin,
                                          .Tmax = settings.tmax,
                                          .OnlySeries = settings.series});
  if (const auto* trouble = std::get_if<PartsTrouble>(&outcome)) {
    const Refusal refusal = Refused(*trouble, current, capacity);
    Say(err, where, refusal.message);
    return refusal.code;
  }
  if (format == Format::Json) {
    std::string written;
    form::report::AppendPartsJson(written, std::get<PartsSizing>(outcome));
    out << written << '\n';
  } else {
    const table::PartsTable parts = table::TabulateParts(outcome);
    if (format == Format::Text) WriteTable(parts, out);
    else WriteRow(parts, out);
  }
  return kSuccess;
}

}  // namespace kvg::cli
