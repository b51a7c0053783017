#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "cli/answer.h"
#include "cli/exit_code.h"
#include "cli/fd_output.h"
#include "cli/kvgsize.h"
#include "cli/line_reader.h"

namespace {

bool IsOpen(int fd) { return fcntl(fd, F_GETFD) != -1 || errno != EBADF; }

}  // namespace

int main(int argc, char** argv) {
  // A closed standard descriptor would be handed to the next file opened;
  // /dev/null holds its place, so nothing else is read or written as it.
  bool closed[3];
  for (int fd = 0; fd < 3; ++fd) {
    closed[fd] = !IsOpen(fd);
    if (closed[fd] && open("/dev/null", O_RDWR) != fd) return kvg::cli::kBadUsage;
  }
  if (closed[STDOUT_FILENO]) {
    kvg::cli::Say(std::cerr, "", "standard output is closed");
    return kvg::cli::kBadUsage;
  }

  std::ios::sync_with_stdio(false);
  kvg::cli::FdInput in(closed[STDIN_FILENO] ? -1 : STDIN_FILENO);
  kvg::cli::FdOutput outBuffer(STDOUT_FILENO);
  std::ostream out(&outBuffer);
  int status = kvg::cli::RunKvgsize(std::vector<std::string>(argv, argv + argc), in, out, std::cerr);
  // A file system may report a failed write only when the file is closed.
  if (close(STDOUT_FILENO) != 0) {
    kvg::cli::Say(std::cerr, "", std::string("write error: ") + std::strerror(errno));
    status = kvg::cli::kFailure;
  }
  return status;
}
