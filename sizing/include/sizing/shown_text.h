// How a typed text is shown where it could mislead: a character that shows
// nothing or turns the text around can make "1\u200b000", which reads as 1,
// look like 1000. These are the Unicode format characters (Cf), the default
// ignorable code points (zero-width and direction marks, variation
// selectors, fillers, the soft hyphen) and the line and paragraph separators,
// as Unicode 15.0 lists them.
//   IsHiddenCharacter(U+200B) and IsHiddenCharacter(U+202E) are true,
//   IsHiddenCharacter(U+00E9) is false; HoldsHiddenCharacter("1\u200b000")
//   is true, HoldsHiddenCharacter("500mOhm") is false.
// Escaped writes a text as it may reach a terminal or a message: hidden
// characters as "\u200b" (beyond U+FFFF as "\U000e0001"), control bytes and
// bytes that are not UTF-8 as escapes, and a backslash doubled so that no
// escape can be faked.
//   Escaped("128\r") is "128\\r", Escaped("\x1b]0;x\a") is "\\x1b]0;x\\x07",
//   Escaped("caf\xc3\xa9") stays as it is, Escaped("\xff") is "\\xff",
//   Escaped("\xef\xbb\xbf" "100") is "\\ufeff100".
#pragma once

#include <string>
#include <string_view>

namespace kvg {

bool IsHiddenCharacter(char32_t code);
bool HoldsHiddenCharacter(std::string_view text);
std::string Escaped(std::string_view text);

}  // namespace kvg
