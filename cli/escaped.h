// A message as it may reach a terminal: the inputs it quotes can hold any
// byte, so control bytes and bytes that are not UTF-8 are written as escapes.
//   Escaped("128\r") is "128\\r", Escaped("\x1b]0;x\a") is "\\x1b]0;x\\x07",
//   Escaped("caf\xc3\xa9") stays as it is, Escaped("\xff") is "\\xff".
// Characters that show nothing, such as a byte-order mark, become "\\ufeff",
// and a backslash is doubled so that no escape can be faked.
#pragma once

#include <string>
#include <string_view>

namespace kvg::cli {

std::string Escaped(std::string_view text);

}  // namespace kvg::cli
