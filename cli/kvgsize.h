// The whole kvgsize program short of main(), so that tests run it in-process:
// parses the arguments (the program name first, as raw bytes), reads a batch
// from `in`, writes the figures to `out` and every explanation to `err`, and
// returns the exit code (cli/exit_code.h).
//   RunKvgsize({"kvgsize", "adjusted", "500", "128"}, in, out, err) == 0, and out holds
//   "Maximum Current (mA): 100\nCharge LSB (uAh): 8.5\nActual Full Scale ACR (mAh): 557.06\n".
// A write to `out` that fails (its buffer throws std::system_error) is
// reported as "kvgsize: write error: " and its reason, and ends the run with
// kFailure; `out` is flushed before the exit code is returned.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "cli/line_reader.h"

namespace kvg::cli {

int RunKvgsize(const std::vector<std::string>& arguments, Input& in, std::ostream& out, std::ostream& err);

}  // namespace kvg::cli
