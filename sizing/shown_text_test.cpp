#include "sizing/shown_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace kvg {
namespace {

TEST(Escaped, WritesControlBytesAndBrokenUtf8AsEscapes) {
  const struct {
    std::string text, shown;
  } cases[] = {
      {"M is \"128\"", "M is \"128\""},
      {"128\r", "128\\r"},
      {"a\tb\nc", "a\\tb\\nc"},
      {"\x1b]0;title\x07", "\\x1b]0;title\\x07"},  // a terminal title change
      {std::string("1\0" "2", 3), "1\\x002"},
      {"\x7f", "\\x7f"},
      {"back\\slash", "back\\\\slash"},  // no escape can be faked by typing one
      {"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x94\x8b", "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x94\x8b"},
      {"\xc2\x9b" "31m", "\\xc2\\x9b31m"},  // C1 CSI is a control too
      {"\xef\xbb\xbf" "100", "\\ufeff100"},  // a byte-order mark would hide in "100"
      {"\xe2\x80\xae" "001", "\\u202e001"},  // right-to-left override
      {"1\xe2\x80\x8b" "000", "1\\u200b000"},  // zero-width space
      {"1\xc2\xad" "000", "1\\u00ad000"},      // soft hyphen
      {"1\xf3\xa0\x80\x81", "1\\U000e0001"},   // a tag, beyond U+FFFF
      {"\xff", "\\xff"},
      {"\xc3", "\\xc3"},                    // cut short at the end
      {"\xc3(", "\\xc3("},                  // cut short by the next character
      {"\xc0\xaf", "\\xc0\\xaf"},           // overlong "/"
      {"\xe0\x80\xaf", "\\xe0\\x80\\xaf"},  // overlong in three bytes
      {"\xed\xa0\x80", "\\xed\\xa0\\x80"},  // a surrogate
      {"\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},  // beyond U+10FFFF
  };
  for (const auto& c : cases) EXPECT_EQ(Escaped(c.text), c.shown) << c.shown;
}

// Each range's ends and the characters just outside them.
TEST(IsHiddenCharacter, TakesFormatAndIgnorableCharactersOnly) {
  const struct {
    char32_t code;
    bool hidden;
  } cases[] = {
      {U'0', false},     {U' ', false},     {0x00A0, false},  // a no-break space shows as a blank
      {0x00AC, false},   {0x00AD, true},    {0x00AE, false},  // soft hyphen
      {0x034F, true},                                         // combining grapheme joiner
      {0x0600, true},    {0x0605, true},    {0x0606, false},  // Arabic number signs (Cf)
      {0x061C, true},                                         // Arabic letter mark
      {0x115F, true},    {0x1160, true},    {0x3164, true},   {0xFFA0, true},  // Hangul fillers
      {0x180B, true},    {0x180F, true},    {0x1810, false},  // Mongolian selectors and vowel separator
      {0x200A, false},   {0x200B, true},    {0x200F, true},   {0x2010, false},  // zero widths, direction marks
      {0x2027, false},   {0x2028, true},    {0x202E, true},   {0x202F, false},  // separators, embeddings, overrides
      {0x205F, false},   {0x2060, true},    {0x2064, true},   {0x2066, true},   {0x2069, true},
      {0x206F, true},    {0x2070, false},                     // word joiner, invisible operators, isolates
      {0xFE00, true},    {0xFE0F, true},    {0xFE10, false},  // variation selectors
      {0xFEFF, true},    {0xFFF9, true},    {0xFFFB, true},   {0xFFFC, false},  // BOM, annotation marks
      {0x110BD, true},   {0x13430, true},   {0x1343F, true},  {0x13440, false},
      {0x1BCA0, true},   {0x1BCA3, true},   {0x1D173, true},  {0x1D17A, true},  {0x1D17B, false},
      {0xDFFFF, false},  {0xE0000, true},   {0xE0001, true},  {0xE0FFF, true},  {0xE1000, false},
      {0x10FFFF, false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsHiddenCharacter(c.code), c.hidden) << std::hex << std::uint32_t{c.code};
}

TEST(HoldsHiddenCharacter, LooksThroughEveryWellFormedCharacter) {
  const struct {
    std::string text;
    bool holds;
  } cases[] = {
      {"1000", false},
      {"500mOhm", false},                          // a visible tail
      {"", false},
      {"caf\xc3\xa9", false},
      {"1\xe2\x80\x8b" "000", true},                // zero-width space inside
      {"\xe2\x80\xae" "0001", true},                // right-to-left override in front
      {"1000\xe2\x81\xa9", true},                   // a pop directional isolate behind
      {"1\xc2\xad" "5", true},                      // soft hyphen
      {"\xf3\xa0\x80\x81", true},                   // a tag character
      {"\xe2\x80", false},                          // a cut-short sequence is no character
      {"\xed\xa0\x80", false},                      // nor is a surrogate
      {std::string(32766, '1') + "\xef\xbb\xbf", true},  // found at the end of a full box
  };
  for (const auto& c : cases) EXPECT_EQ(HoldsHiddenCharacter(c.text), c.holds) << Escaped(c.text);
}

}  // namespace
}  // namespace kvg
