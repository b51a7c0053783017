// The table of hidden characters against Debian's ICU, code point by code
// point: a range typed wrong, or one a newer Unicode adds, shows here.
#include <gtest/gtest.h>
#include <unicode/uchar.h>
#include <unicode/uversion.h>

#include <cstdint>
#include <string>

#include "sizing/shown_text.h"

namespace kvg {
namespace {

bool HiddenByIcu(UChar32 code) {
  const auto type = static_cast<UCharCategory>(u_charType(code));
  return type == U_FORMAT_CHAR || type == U_LINE_SEPARATOR || type == U_PARAGRAPH_SEPARATOR ||
         u_hasBinaryProperty(code, UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

TEST(IsHiddenCharacter, AgreesWithIcuOnEveryCodePoint) {
  int differences = 0;
  for (UChar32 code = 0; code <= 0x10FFFF; ++code) {
    if (IsHiddenCharacter(static_cast<char32_t>(code)) == HiddenByIcu(code)) continue;
    if (++differences <= 10) ADD_FAILURE() << "U+" << std::hex << code << " under Unicode " U_UNICODE_VERSION;
  }
  EXPECT_EQ(differences, 0);
}

}  // namespace
}  // namespace kvg
