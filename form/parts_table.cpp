#include "form/parts_table.h"

#include "sizing/number_text.h"

namespace kvg::form::parts {
namespace {

std::string Figure(const std::optional<double>& value) { return value ? NumberText(*value) : std::string(kNone); }

Row RowOf(const PartCandidate& c) {
  const std::string texts[] = {
      std::string(c.Series),
      std::string(SideName(c.Side)),
      NumberText(c.Resistor),
      std::string(c.PreScalerText),
      NumberText(c.MaxCurrent),
      NumberText(c.ChargeLsb),
      NumberText(c.FullScaleAcr),
      Figure(c.CapacityShare),
      NumberText(c.Deviation),
      NumberText(c.Power),
      NumberText(c.PeakPower),
      NumberText(c.SenseVoltage),
      Figure(c.Rating),
      c.Fits() ? "yes" : "no",
      BreaksInWords(c),
  };
  static_assert(std::size(texts) == kColumns.size());
  Row row{c.Series, SideName(c.Side), {}};
  for (std::size_t i = 0; i < kColumns.size(); ++i) row.cells.push_back({kColumns[i].key, texts[i]});
  return row;
}

std::string NoteOf(const MissingCandidate& missing, const std::string& ideal) {
  const std::string where = missing.Side == Side::Below ? "at or below " : "above ";
  const std::string what = missing.Series == kStockName ? "No stock value " : "No " + std::string(missing.Series) + " value ";
  return what + where + ideal + " mOhm.";
}

}  // namespace

std::string BreaksInWords(const PartCandidate& candidate) {
  if (candidate.BreaksCurrent && candidate.BreaksRegister) {
    return std::string(kBreaksCurrent) + ", " + std::string(kBreaksRegister);
  }
  if (candidate.BreaksCurrent) return std::string(kBreaksCurrent);
  if (candidate.BreaksRegister) return std::string(kBreaksRegister);
  return std::string(kNone);
}

PartsTable TabulateParts(const PartsOutcome& outcome) {
  PartsTable table;
  if (const auto* trouble = std::get_if<PartsTrouble>(&outcome)) {
    table.failure = trouble->explanation;
    return table;
  }
  const PartsSizing& parts = std::get<PartsSizing>(outcome);
  table.sized = true;
  table.idealResistor = NumberText(parts.IdealResistor);
  for (const PartCandidate& candidate : parts.Candidates) table.rows.push_back(RowOf(candidate));
  const AccuracyBudget& a = parts.Accuracy;
  const double figures[] = {a.Tolerance, a.Tcr, a.Drift, a.WorstCase, a.Rss, a.ChargeError};
  static_assert(std::size(figures) == kAccuracyColumns.size());
  for (std::size_t i = 0; i < kAccuracyColumns.size(); ++i) {
    table.accuracy.push_back({kAccuracyColumns[i].key, NumberText(figures[i])});
  }
  for (const MissingCandidate& missing : parts.Missing) table.notes.push_back(NoteOf(missing, table.idealResistor));
  return table;
}

}  // namespace kvg::form::parts
