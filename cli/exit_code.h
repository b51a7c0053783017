// kvgsize's exit codes, as its manual lists them.
#pragma once

namespace kvg::cli {

enum ExitCode : int {
  kSuccess = 0,
  kFailure = 1,   // a sizing failed, or reading or writing did
  kBadUsage = 2,  // the command line was wrong, or standard output was closed
};

}  // namespace kvg::cli
