// How a sized record is written: the figures, captions and keys of
// form/report_fields.h, every number as NumberText writes it, so the program
// and the window agree to the last digit whatever the locale.
//   Text: one "caption: value" line per figure, the window's captions where
//         it has them ("Charge LSB (uAh): 15.259").
//   Row:  the figures on one line, tab-separated, in the same order.
//   Json: one compact object on one line, the record's field names as keys
//         in key order; its shortest round-trip numbers are NumberText's
//         texts below 1E+15 and the same doubles above (form/json_text.h).
// A figure that does not exist (the share, when no bar can be drawn) is
// "-" in Text and Row, and null in Json.
#pragma once

#include <iosfwd>
#include <string>

#include "cli/sizing_request.h"
#include "form/report_fields.h"

namespace kvg::cli {

using Format = form::report::Format;

class RecordWriter {
 public:
  explicit RecordWriter(Format format) : format_(format) {}

  void Write(const IdealReport& report, std::ostream& out);
  void Write(const AdjustedSizing& sizing, std::ostream& out);

 private:
  Format format_;
  std::string written_;  // kept from record to record, so a batch line costs no allocation
};

}  // namespace kvg::cli
