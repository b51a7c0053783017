// What `kvgsize --help` prints: a manual page in plain text. Its lists of
// figures, captions and JSON keys are those of form/report_fields.h and
// form/parts_table.h, so the manual names every figure kvgsize writes.
#pragma once

#include <string_view>

namespace kvg::cli {

std::string_view HelpText();

}  // namespace kvg::cli
