// Number text rules: how kvgcalc turns the texts of its boxes into numbers
// and its results back into texts. Pure functions, no global state, no
// locale: "." is the only decimal point whatever the process locale says.
//
// ReadNumber reads the leading number of a text and ignores the rest.
//   "100" -> 100, "  42" -> 42, "+7" -> 7, "12.5mA" -> 12.5, "1,5" -> 1,
//   ".5" -> 0.5, "1e3" -> 1000, "1e" -> 1 (an exponent needs a digit),
//   "abc", "", "-", "." -> 0 (no digit read), "0x10" -> 0 (no radix prefixes),
//   "1 000" -> 1 (no blanks inside a number), "1e999" -> +infinity,
//   "-1e999" -> -infinity, "1e-999" -> 0.
// ScanNumber does the same and also says where the number ended.
//
// RoundByPattern rounds to as many decimals as the display pattern has digit
// places after its "." ("###0.00" -> 2, "####0.000" -> 3, "0" -> 0).
//   Ties go away from zero, judged on the shortest decimal text that reads
//   back as the same double, which is what a person sees:
//   0.125 -> 0.13, 2.675 -> 2.68, -0.125 -> -0.13 (two decimals).
//   A value that rounds to zero from below gives +0, never -0.
//   A finite value always gives a finite result.
//
// NumberText writes the shortest plain decimal text that reads back as the
// same double: 12.5 -> "12.5", 128 -> "128", 0.085 -> "0.085", -2.34 ->
// "-2.34", 0 and -0 -> "0". No "+", blanks or group separators. Magnitudes
// from 1e15 up, and below 1e-6, take an exponent form that ReadNumber reads
// back: 5e24 -> "5E+24", 1e-7 -> "1E-07". Only finite values may be given.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kvg {

struct ScannedNumber {
  double value = 0;
  // Characters consumed up to the end of the number, leading blanks
  // included; 0 when the text holds no leading number.
  std::size_t end = 0;
};

ScannedNumber ScanNumber(std::string_view text);
double ReadNumber(std::string_view text);

double RoundByPattern(double value, std::string_view pattern);

std::string NumberText(double value);

// The input guard of both sizing commands: an empty box or one holding
// exactly "0" stops the command before it computes anything. The texts are
// compared whole, with no trimming and no number reading: " 0", "0.0" and
// "00" go on.
bool IsEmptyOrZeroText(std::string_view text);

}  // namespace kvg
