/*
 * Renders a record into a reused string through the form's AppendReport, then sends the finished
 * text to the stream in one insertion.
 */
#include "cli/report.h"

#include <ostream>

namespace kvg::cli {

void RecordWriter::Write(const IdealReport& report, std::ostream& out) {
  written_.clear();
  form::report::AppendReport(written_, report.figures, format_);
  out << written_;
}

void RecordWriter::Write(const AdjustedSizing& sizing, std::ostream& out) {
  written_.clear();
  form::report::AppendReport(written_, sizing, format_);
  out << written_;
}

}  // namespace kvg::cli
