#include <iostream>
#include <string>

#include "cli/answer.h"
#include "cli/exit_code.h"
#include "cli/fd_output.h"
#include "cli/kvgsize.h"
#include "cli/line_reader.h"
#include "cli/system_calls.h"

int main(int argc, char** argv) {
  namespace cli = kvg::cli;
  // A closed standard stream would be handed to the next file opened; its place is held.
  const cli::sys::StandardStreams streams = cli::sys::TakeStandardStreams();
  if (!streams.held) return cli::kBadUsage;
  if (streams.closed[1]) {
    cli::Say(std::cerr, "", "standard output is closed");
    return cli::kBadUsage;
  }

  std::ios::sync_with_stdio(false);
  cli::FdInput in(streams.closed[0] ? -1 : 0);
  cli::FdOutput outBuffer(1);
  std::ostream out(&outBuffer);
  int status = cli::RunKvgsize(cli::sys::Arguments(argc, argv), in, out, std::cerr);
  // A file system may report a failed write only when the file is closed.
  if (const std::error_code error = cli::sys::CloseOutput()) {
    cli::Say(std::cerr, "", "write error: " + error.message());
    status = cli::kFailure;
  }
  return status;
}
