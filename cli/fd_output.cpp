/*
 * Gathers output in a buffer and hands it to sys::Write when more does not fit or the stream is
 * flushed; destruction writes nothing, so flush first.
 */
#include "cli/fd_output.h"

#include "cli/system_calls.h"

namespace kvg::cli {

FdOutput::FdOutput(int fd) : fd_(fd) { setp(buffer_.data(), buffer_.data() + buffer_.size()); }

void FdOutput::WriteAll(const char* bytes, std::size_t count) { sys::Write(fd_, bytes, count); }

void FdOutput::Drain() {
  // Taken before setp moves pptr back; the bytes themselves stay in buffer_ for WriteAll.
  const char* from = pbase();
  const auto count = static_cast<std::size_t>(pptr() - pbase());
  setp(buffer_.data(), buffer_.data() + buffer_.size());  // what failed is not written twice
  WriteAll(from, count);
}

FdOutput::int_type FdOutput::overflow(int_type byte) {
  Drain();
  if (!traits_type::eq_int_type(byte, traits_type::eof())) {
    *pptr() = traits_type::to_char_type(byte);
    pbump(1);
  }
  return traits_type::not_eof(byte);
}

std::streamsize FdOutput::xsputn(const char* bytes, std::streamsize count) {
  const auto size = static_cast<std::size_t>(count);
  if (size <= static_cast<std::size_t>(epptr() - pptr())) {
    traits_type::copy(pptr(), bytes, size);
    pbump(static_cast<int>(size));
    return count;
  }
  // Earlier bytes go out first, to keep the order; 65536 bytes or more then bypass the buffer.
  Drain();
  if (size < buffer_.size()) {
    traits_type::copy(pptr(), bytes, size);
    pbump(static_cast<int>(size));
  } else {
    WriteAll(bytes, size);
  }
  return count;
}

int FdOutput::sync() {
  Drain();
  return 0;
}

}  // namespace kvg::cli
