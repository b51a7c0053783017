// windows.h first: the other headers need its types.
#include <windows.h>

#include <fcntl.h>
#include <io.h>
#include <shellapi.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstdio>
#include <limits>

#include "cli/system_calls.h"
#include "cli/worker_pool.h"

namespace kvg::cli {
namespace sys {
namespace {

HANDLE HandleOf(int fd) {
  if (fd < 0 || fd > 2) return nullptr;
  const DWORD which[] = {STD_INPUT_HANDLE, STD_OUTPUT_HANDLE, STD_ERROR_HANDLE};
  const HANDLE handle = GetStdHandle(which[fd]);
  return handle == INVALID_HANDLE_VALUE ? nullptr : handle;
}

// The POSIX error for the failures a script meets, so that the message reads as on Linux.
[[noreturn]] void ThrowLastError() {
  const DWORD error = GetLastError();
  switch (error) {
    case ERROR_BROKEN_PIPE:
    case ERROR_NO_DATA:
    case ERROR_PIPE_NOT_CONNECTED:
      throw std::system_error(EPIPE, std::generic_category());
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      throw std::system_error(ENOSPC, std::generic_category());
    case ERROR_INVALID_HANDLE:
      throw std::system_error(EBADF, std::generic_category());
    default:
      throw std::system_error(static_cast<int>(error), std::system_category());
  }
}

constexpr std::size_t kMostAtOnce = 1 << 30;

}  // namespace

std::size_t Read(int fd, char* to, std::size_t size) {
  const HANDLE handle = HandleOf(fd);
  if (handle == nullptr) throw std::system_error(EBADF, std::generic_category());
  DWORD got = 0;
  if (ReadFile(handle, to, static_cast<DWORD>(std::min(size, kMostAtOnce)), &got, nullptr)) return got;
  // A pipe whose writer has gone is at its end.
  if (GetLastError() == ERROR_BROKEN_PIPE || GetLastError() == ERROR_HANDLE_EOF) return 0;
  ThrowLastError();
}

bool ReadWouldNotWait(int fd) {
  const HANDLE handle = HandleOf(fd);
  if (handle == nullptr) return true;
  switch (GetFileType(handle)) {
    case FILE_TYPE_DISK:
      return true;
    case FILE_TYPE_PIPE: {
      // A pipe that cannot be peeked may still have more to come; saying it
      // would wait only answers the lines read so far first.
      DWORD available = 0;
      return PeekNamedPipe(handle, nullptr, 0, nullptr, &available, nullptr) && available > 0;
    }
    case FILE_TYPE_CHAR:
      return WaitForSingleObject(handle, 0) == WAIT_OBJECT_0;
    default:
      return false;
  }
}

void Write(int fd, const char* bytes, std::size_t count) {
  const HANDLE handle = HandleOf(fd);
  if (handle == nullptr) throw std::system_error(EBADF, std::generic_category());
  while (count > 0) {
    DWORD written = 0;
    if (!WriteFile(handle, bytes, static_cast<DWORD>(std::min(count, kMostAtOnce)), &written, nullptr)) {
      ThrowLastError();
    }
    bytes += written;
    count -= written;
  }
}

StandardStreams TakeStandardStreams() {
  StandardStreams streams;
  for (int fd = 0; fd < 3; ++fd) streams.closed[fd] = HandleOf(fd) == nullptr;
  // Messages go through the C library's stderr, which would write CRLF.
  _setmode(_fileno(stderr), _O_BINARY);
  return streams;
}

// Windows reports a failed write when it is made; closing has nothing to add.
std::error_code CloseOutput() { return {}; }

std::vector<std::string> Arguments(int argc, char** argv) {
  int count = 0;
  LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count);
  if (wide == nullptr) return std::vector<std::string>(argv, argv + argc);
  std::vector<std::string> arguments;
  for (int i = 0; i < count; ++i) {
    const int bytes = WideCharToMultiByte(CP_UTF8, 0, wide[i], -1, nullptr, 0, nullptr, nullptr);
    std::string argument(bytes > 0 ? static_cast<std::size_t>(bytes) : 1, '\0');
    if (bytes > 0) WideCharToMultiByte(CP_UTF8, 0, wide[i], -1, argument.data(), bytes, nullptr, nullptr);
    argument.pop_back();  // the terminating NUL
    arguments.push_back(std::move(argument));
  }
  LocalFree(wide);
  return arguments;
}

}  // namespace sys

unsigned UsableCpus() {
  DWORD_PTR process = 0;
  DWORD_PTR system = 0;
  if (!GetProcessAffinityMask(GetCurrentProcess(), &process, &system)) return 1;
  const int count = std::popcount(static_cast<unsigned long long>(process));
  return count > 0 ? static_cast<unsigned>(count) : 1;
}

}  // namespace kvg::cli
