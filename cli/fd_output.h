// Standard output as kvgsize writes it: buffered, every write checked.
// A failed write throws std::system_error with its errno (cli/system_calls.h);
// a std::ostream over this buffer whose exceptions() include badbit passes
// that on as it is, so "No space left on device" reaches the message, and
// the caller stops.
#pragma once

#include <array>
#include <streambuf>

namespace kvg::cli {

class FdOutput final : public std::streambuf {
 public:
  explicit FdOutput(int fd);

 protected:
  int_type overflow(int_type byte) override;
  std::streamsize xsputn(const char* bytes, std::streamsize count) override;
  int sync() override;

 private:
  void WriteAll(const char* bytes, std::size_t count);
  void Drain();

  int fd_;
  std::array<char, 64 * 1024> buffer_;
};

}  // namespace kvg::cli
