/*
 * Implements the byte-level stream calls on POSIX descriptors, and counts the CPUs this process
 * may run on. Read and Write start again after an interrupting signal and throw other errors,
 * while CloseOutput hands its error back. TakeStandardStreams has to run before other files are
 * opened, since it relies on closed stream numbers still being free.
 */
#include <fcntl.h>
#include <poll.h>
#include <sched.h>
#include <unistd.h>

#include <cerrno>

#include "cli/system_calls.h"
#include "cli/worker_pool.h"

namespace kvg::cli {
namespace sys {

std::size_t Read(int fd, char* to, std::size_t size) {
  for (;;) {
    const ssize_t got = ::read(fd, to, size);
    if (got >= 0) return static_cast<std::size_t>(got);
    if (errno != EINTR) throw std::system_error(errno, std::generic_category());
  }
}

bool ReadWouldNotWait(int fd) {
  pollfd watched{fd, POLLIN, 0};
  // Any answer, an error or a hang-up included, means a read would not wait.
  return ::poll(&watched, 1, 0) > 0;
}

void Write(int fd, const char* bytes, std::size_t count) {
  while (count > 0) {
    const ssize_t written = ::write(fd, bytes, count);
    if (written < 0) {
      if (errno == EINTR) continue;
      throw std::system_error(errno, std::generic_category());
    }
    // A write may take fewer bytes than asked, so the next round continues behind them.
    bytes += written;
    count -= static_cast<std::size_t>(written);
  }
}

StandardStreams TakeStandardStreams() {
  StandardStreams streams;
  for (int fd = 0; fd < 3; ++fd) {
    streams.closed[fd] = fcntl(fd, F_GETFD) == -1 && errno == EBADF;
    // open takes the lowest free number; the streams below fd are in use by now, so the result
    // should be fd itself.
    if (streams.closed[fd] && open("/dev/null", O_RDWR) != fd) {
      streams.held = false;
      break;
    }
  }
  return streams;
}

std::error_code CloseOutput() {
  if (close(STDOUT_FILENO) != 0) return {errno, std::generic_category()};
  return {};
}

std::vector<std::string> Arguments(int argc, char** argv) { return std::vector<std::string>(argv, argv + argc); }

}  // namespace sys

unsigned UsableCpus() {
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof set, &set) != 0) return 1;
  const int count = CPU_COUNT(&set);
  return count > 0 ? static_cast<unsigned>(count) : 1;
}

}  // namespace kvg::cli
