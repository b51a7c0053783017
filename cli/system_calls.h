// The few calls kvgsize makes to the operating system, on POSIX and on
// Windows alike: the standard streams as raw bytes, with no line ends
// translated (the Windows build writes LF, as the Linux one does), the
// arguments as bytes (UTF-8 on Windows) and the CPUs it may use.
// A failed read or write throws std::system_error with the POSIX error
// where there is one, so that "Broken pipe" and "No space left on device"
// read the same on both. A negative stream number stands for a closed
// stream: reading it fails with EBADF.
#pragma once

#include <cstddef>
#include <string>
#include <system_error>
#include <vector>

namespace kvg::cli::sys {

// Up to `size` bytes of standard stream `fd`, waiting for at least one; 0 at the end.
std::size_t Read(int fd, char* to, std::size_t size);
// Whether Read would return at once: an error or the end counts.
bool ReadWouldNotWait(int fd);
// All of `count` bytes, or throws.
void Write(int fd, const char* bytes, std::size_t count);

// Which of the three standard streams were closed at start. On POSIX each
// closed one is held by /dev/null, so that no file opened later takes its
// number; `held` is false when that failed.
struct StandardStreams {
  bool closed[3] = {};
  bool held = true;
};
StandardStreams TakeStandardStreams();

// Closes standard output: a file system may report a failed write only then.
std::error_code CloseOutput();

std::vector<std::string> Arguments(int argc, char** argv);

}  // namespace kvg::cli::sys
