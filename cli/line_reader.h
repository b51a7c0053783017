// Standard input as a batch reads it: line by line, with a bound on a line's
// length, and knowing when the next line has not arrived yet.
//   Over "100,1000\n2000\t100", Next gives "100,1000", "2000\t100", then End.
//   A line longer than the bound is skipped to its end and given as TooLong,
//   its bytes dropped as they come, so a gigabyte line costs no memory.
//   WouldWait is true when the next line is not whole in the buffer and the
//   input has nothing more ready: the time to answer what has arrived.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace kvg::cli {

// Where the bytes come from.
class Input {
 public:
  virtual ~Input() = default;
  // Up to `size` bytes, waiting for at least one; 0 at the end of input.
  // A read error throws std::system_error.
  virtual std::size_t Read(char* to, std::size_t size) = 0;
  // Whether Read would return at once.
  virtual bool Ready() = 0;
};

// A standard stream by its number, read and watched by cli/system_calls.h. A
// negative number stands for one that was closed: reading it fails with EBADF.
class FdInput final : public Input {
 public:
  explicit FdInput(int fd) : fd_(fd) {}
  std::size_t Read(char* to, std::size_t size) override;
  bool Ready() override;

 private:
  int fd_;
};

// A text held in memory, always ready.
class TextInput final : public Input {
 public:
  explicit TextInput(std::string_view text) : text_(text) {}
  std::size_t Read(char* to, std::size_t size) override;
  bool Ready() override { return true; }

 private:
  std::string_view text_;
};

class LineReader {
 public:
  enum class Got { Line, TooLong, End };

  LineReader(Input& in, std::size_t longest);

  // Appends the next line, without its '\n', to `to`; on TooLong nothing is appended.
  Got Next(std::string& to);
  bool WouldWait();

 private:
  bool Fill();

  Input& in_;
  std::size_t longest_;
  std::unique_ptr<char[]> buffer_;
  std::size_t begin_ = 0;
  std::size_t end_ = 0;
  bool ended_ = false;
};

}  // namespace kvg::cli
