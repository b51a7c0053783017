// The whole kvgsize program short of main(), so that tests run it in-process:
// parses the arguments (the program name first), reads a batch from `in`,
// writes the figures to `out` and every explanation to `err`, and returns
// the exit code: 0 success, 1 a sizing failed, 2 bad usage.
//   RunKvgsize({"kvgsize", "adjusted", "500", "128"}, in, out, err) == 0, and out holds
//   "Maximum Current (mA): 100\nCharge LSB (uAh): 8.5\nActual Full Scale ACR (mAh): 557.06\n".
#pragma once

#include <QStringList>
#include <iosfwd>

namespace kvg::cli {

int RunKvgsize(const QStringList& arguments, std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace kvg::cli
