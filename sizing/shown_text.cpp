/*
 * Finds characters a reader would not see and rewrites text so that they show. SequenceLength
 * decodes one UTF-8 character at a time for both HoldsHiddenCharacter and Escaped, and
 * IsHiddenCharacter looks the code point up in a sorted table. Bytes that form no valid character
 * are passed over by the search but written out as \x escapes by Escaped; visible characters
 * beyond ASCII are copied unchanged.
 */
#include "sizing/shown_text.h"

#include <algorithm>
#include <iterator>

namespace kvg {
namespace {

// Both ends are included. The lookup needs the ranges in rising order without overlap.
struct Range {
  char32_t first, last;
};

// Cf, Default_Ignorable_Code_Point, Zl and Zp of Unicode 15.0, merged.
constexpr Range kHidden[] = {
    {0x00AD, 0x00AD},   {0x034F, 0x034F},   {0x0600, 0x0605},   {0x061C, 0x061C},   {0x06DD, 0x06DD},
    {0x070F, 0x070F},   {0x0890, 0x0891},   {0x08E2, 0x08E2},   {0x115F, 0x1160},   {0x17B4, 0x17B5},
    {0x180B, 0x180F},   {0x200B, 0x200F},   {0x2028, 0x202E},   {0x2060, 0x206F},   {0x3164, 0x3164},
    {0xFE00, 0xFE0F},   {0xFEFF, 0xFEFF},   {0xFFA0, 0xFFA0},   {0xFFF0, 0xFFFB},   {0x110BD, 0x110BD},
    {0x110CD, 0x110CD}, {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF},
};

void AppendHex(std::string& to, char32_t value, int digits) {
  constexpr char kDigits[] = "0123456789abcdef";
  // Highest digit first: U+00AD with 4 digits takes shifts 12, 8, 4 and 0 and gives 00ad.
  for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4) to += kDigits[(value >> shift) & 0xF];
}

void AppendByte(std::string& to, unsigned char byte) {
  to += "\\x";
  AppendHex(to, byte, 2);
}

// The length of the well-formed UTF-8 sequence at the start of `text`, or 0;
// overlong forms, surrogates and code points beyond U+10FFFF are not well formed.
std::size_t SequenceLength(std::string_view text, char32_t& code) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  std::size_t length = 0;
  // 0xC0 and 0xC1 could only start overlong forms of ASCII, so two-byte leads begin at 0xC2.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    code = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    code = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    code = lead & 0x07;
  } else {
    return 0;
  }
  if (text.size() < length) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return 0;
    code = (code << 6) | (byte(i) & 0x3F);
  }
  // The lead's range cannot rule these out: E0 80 AF decodes to 0x2F, which fits in one byte.
  const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
  const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
  return overlong || surrogate || code > 0x10FFFF ? 0 : length;
}

}  // namespace

bool IsHiddenCharacter(char32_t code) {
  // Finds the first range that starts after the code, so only the one before it can hold the code.
  // For 0x2010 that is 0x200B to 0x200F, which ends too early.
  const auto after = std::upper_bound(std::begin(kHidden), std::end(kHidden), code,
                                      [](char32_t c, const Range& range) { return c < range.first; });
  return after != std::begin(kHidden) && code <= std::prev(after)->last;
}

bool HoldsHiddenCharacter(std::string_view text) {
  // Every hidden character is beyond ASCII, so an ASCII text is passed at a glance.
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (static_cast<unsigned char>(text[i]) < 0x80) continue;
    char32_t code = 0;
    const std::size_t length = SequenceLength(text.substr(i), code);
    if (length != 0 && IsHiddenCharacter(code)) return true;
    // The loop's own step adds the last byte. A malformed byte moves on by one, so a valid
    // character right after it is still seen.
    if (length > 1) i += length - 1;
  }
  return false;
}

std::string Escaped(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte >= 0x80) {
      char32_t code = 0;
      const std::size_t length = SequenceLength(text.substr(i), code);
      // C1 controls (U+0080 to U+009F) start escape sequences on some terminals too.
      if (length == 0 || code <= 0x9F) {
        // A malformed sequence gives up just its first byte, and the next round starts at the byte
        // after it, so C3 followed by ( keeps the bracket.
        const std::size_t shown = length == 0 ? 1 : length;
        for (std::size_t k = 0; k < shown; ++k) AppendByte(escaped, static_cast<unsigned char>(text[i + k]));
        i += shown;
      } else if (IsHiddenCharacter(code)) {
        escaped += code > 0xFFFF ? "\\U" : "\\u";
        AppendHex(escaped, code, code > 0xFFFF ? 8 : 4);
        i += length;
      } else {
        escaped.append(text.substr(i, length));
        i += length;
      }
      continue;
    }
    switch (byte) {
      case '\\': escaped += "\\\\"; break;
      case '\t': escaped += "\\t"; break;
      case '\n': escaped += "\\n"; break;
      case '\r': escaped += "\\r"; break;
      default:
        if (byte < 0x20 || byte == 0x7F) {
          AppendByte(escaped, byte);
        } else {
          escaped += static_cast<char>(byte);
        }
    }
    ++i;
  }
  return escaped;
}

}  // namespace kvg
