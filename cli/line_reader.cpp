/*
 * Cuts an input into lines through one fixed buffer. Fill reads again once begin_ has met end_;
 * Next takes the bytes between those two marks and moves begin_ past the newline, so what follows
 * it waits for the next call. WouldWait searches the same span and consumes nothing.
 */
#include "cli/line_reader.h"

#include <algorithm>
#include <cstring>

#include "cli/system_calls.h"

namespace kvg::cli {
namespace {

constexpr std::size_t kBufferBytes = 64 * 1024;

}  // namespace

std::size_t FdInput::Read(char* to, std::size_t size) { return sys::Read(fd_, to, size); }

bool FdInput::Ready() { return sys::ReadWouldNotWait(fd_); }

std::size_t TextInput::Read(char* to, std::size_t size) {
  const std::size_t taken = std::min(size, text_.size());
  std::memcpy(to, text_.data(), taken);
  text_.remove_prefix(taken);
  return taken;
}

LineReader::LineReader(Input& in, std::size_t longest)
    : in_(in), longest_(longest), buffer_(new char[kBufferBytes]) {}

bool LineReader::Fill() {
  if (ended_) return false;
  begin_ = 0;
  end_ = in_.Read(buffer_.get(), kBufferBytes);
  ended_ = end_ == 0;
  return !ended_;
}

LineReader::Got LineReader::Next(std::string& to) {
  const std::size_t start = to.size();
  std::size_t length = 0;
  bool seen = false;
  for (;;) {
    if (begin_ == end_ && !Fill()) {
      // A text ending in '\n' gives no empty line after it: here nothing of a new line was seen.
      if (!seen) return Got::End;
      return length > longest_ ? Got::TooLong : Got::Line;  // the last line has no '\n'
    }
    seen = true;
    const char* from = buffer_.get() + begin_;
    const std::size_t available = end_ - begin_;
    const auto* newline = static_cast<const char*>(std::memchr(from, '\n', available));
    const std::size_t piece = newline ? static_cast<std::size_t>(newline - from) : available;
    // Past the bound, length still counts but nothing more is appended. With longest_ 5, pieces of
    // 4 and 3 bytes append 4, then cut `to` back to start, keeping the caller's earlier text.
    if (length <= longest_) {
      if (length + piece > longest_) {
        to.resize(start);
      } else {
        to.append(from, piece);
      }
    }
    length += piece;
    begin_ += piece + (newline ? 1 : 0);
    if (newline) return length > longest_ ? Got::TooLong : Got::Line;
  }
}

bool LineReader::WouldWait() {
  if (ended_) return false;
  if (std::memchr(buffer_.get() + begin_, '\n', end_ - begin_) != nullptr) return false;
  return !in_.Ready();
}

}  // namespace kvg::cli
