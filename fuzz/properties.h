// Checks the fuzz targets share: what every shown figure must satisfy.
// A broken property prints what broke to stderr and aborts, so libFuzzer
// keeps the input that broke it.
#pragma once

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "sizing/number_text.h"

#define KVG_REQUIRE(condition, detail)                                                   \
  do {                                                                                   \
    if (!(condition)) ::kvg::fuzz::Broken(#condition, __FILE__, __LINE__, (detail)); \
  } while (false)

namespace kvg::fuzz {

[[noreturn]] inline void Broken(const char* property, const char* file, int line, const std::string& detail) {
  std::fprintf(stderr, "\nproperty broken: %s\n  at %s:%d\n  %s\n", property, file, line, detail.c_str());
  std::abort();
}

// A text as a C++ literal, cut short, so a report stays one readable line.
inline std::string Quoted(std::string_view text) {
  std::string out = "\"";
  const std::size_t shown = text.size() < 120 ? text.size() : 120;
  for (std::size_t i = 0; i < shown; ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= 0x20 && c < 0x7f && c != '"' && c != '\\') {
      out += static_cast<char>(c);
    } else {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
      out += escaped;
    }
  }
  out += '"';
  if (shown < text.size()) out += "... (" + std::to_string(text.size()) + " bytes)";
  return out;
}

inline std::string Exact(double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.17g", value);
  return buffer;
}

// Bit for bit: a stage that gives -0 where the whole gives +0 differs.
inline bool Same(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

inline int PatternDecimals(std::string_view pattern) {
  const auto point = pattern.find('.');
  return point == std::string_view::npos ? 0 : static_cast<int>(pattern.size() - point - 1);
}

inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// -?D+(.D+)?(E[+-]DD(D)?) with no leading zero, no trailing fraction zero,
// one mantissa digit before an exponent, and never "-0".
inline bool WellFormed(std::string_view t) {
  std::size_t i = 0;
  if (i < t.size() && t[i] == '-') ++i;
  const std::size_t whole = i;
  while (i < t.size() && IsDigit(t[i])) ++i;
  const std::size_t wholeDigits = i - whole;
  if (wholeDigits == 0 || (wholeDigits > 1 && t[whole] == '0')) return false;
  if (i < t.size() && t[i] == '.') {
    const std::size_t fraction = ++i;
    while (i < t.size() && IsDigit(t[i])) ++i;
    if (i == fraction || t[i - 1] == '0') return false;
  }
  if (i < t.size() && t[i] == 'E') {
    if (wholeDigits != 1 || t[whole] == '0') return false;
    if (++i == t.size() || (t[i] != '+' && t[i] != '-')) return false;
    const std::size_t exponent = ++i;
    while (i < t.size() && IsDigit(t[i])) ++i;
    if (i - exponent < 2 || i - exponent > 3) return false;
  }
  return i == t.size() && t != "-0";
}

// Places after the point that the text stands for, exponent included.
inline int TextDecimals(std::string_view t) {
  const auto e = t.find('E');
  const std::string_view mantissa = t.substr(0, e);
  const auto point = mantissa.find('.');
  int decimals = point == std::string_view::npos ? 0 : static_cast<int>(mantissa.size() - point - 1);
  if (e != std::string_view::npos) decimals -= std::atoi(std::string(t.substr(e + 1)).c_str());
  return decimals < 0 ? 0 : decimals;
}

// What a caption or text box would show for the value, checked to read back.
inline std::string CheckShown(double value, std::string_view where) {
  const std::string text = NumberText(value);
  const auto detail = [&] { return std::string(where) + ": " + Exact(value) + " shown as " + Quoted(text); };
  KVG_REQUIRE(WellFormed(text), detail());
  const double magnitude = std::fabs(value);
  const bool plain = value == 0 || (magnitude >= 1e-6 && magnitude < 1e15);
  KVG_REQUIRE((text.find('E') == std::string::npos) == plain, detail());
  const ScannedNumber back = ScanNumber(text);
  KVG_REQUIRE(back.end == text.size(), detail());
  KVG_REQUIRE(back.value == value, detail());
  return text;
}

// A result field: finite, already rounded by its pattern, never -0, and
// shown with no more decimals than the pattern keeps.
inline void CheckRounded(double field, std::string_view pattern, std::string_view where) {
  const auto detail = [&] { return std::string(where) + " = " + Exact(field) + " by " + std::string(pattern); };
  KVG_REQUIRE(std::isfinite(field), detail());
  KVG_REQUIRE(RoundByPattern(field, pattern) == field, detail());
  KVG_REQUIRE(field != 0 || !std::signbit(field), detail());
  const std::string text = CheckShown(field, where);
  KVG_REQUIRE(TextDecimals(text) <= PatternDecimals(pattern), detail() + " shown as " + text);
}

}  // namespace kvg::fuzz
