// kvgsize --batch: one sizing per input line, one output line per input line,
// in order. Lines are sized a block at a time on a pool of threads; a block
// ends at 16384 lines or 4 MiB, or as soon as the next line has not arrived,
// so a script that feeds a line and waits gets its answer at once.
//   "100,1000\n0.0,1000\n" gives the row of the first line, then an empty
//   line, and "kvgsize: line 2: ..." on `err`; the exit code is kFailure.
// A read error ends the batch after the lines before it are answered; a
// write error (thrown by `out`) ends it at once, with no more input read.
#pragma once

#include <iosfwd>

#include "cli/line_reader.h"
#include "cli/parts_mode.h"
#include "cli/sizing_request.h"

namespace kvg::cli {

struct BatchOptions {
  Mode mode = Mode::Ideal;
  bool json = false;
  bool header = false;  // the first line names the columns: echoed, not sized
  const PartsSettings* parts = nullptr;  // set: kvgsize parts, each line CURRENT and CAPACITY
};

// A line is sized only up to this length; a longer one is a failed line.
inline constexpr std::size_t kLongestLine = 1024 * 1024;

int RunBatch(const BatchOptions& options, Input& in, std::ostream& out, std::ostream& err);

}  // namespace kvg::cli
