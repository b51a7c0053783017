// Any bytes as a typed text: reading it, rounding it by each display pattern
// and writing the result must agree with each other.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>

#include "fuzz/properties.h"
#include "sizing/number_text.h"
#include "sizing/patterns.h"

namespace {

using kvg::fuzz::Exact;
using kvg::fuzz::Quoted;
using kvg::fuzz::Same;

constexpr std::string_view kPatterns[] = {kvg::pattern::kResistor, kvg::pattern::kTwoDecimals,
                                          kvg::pattern::kChargeLsb};

// The rounding a person would do on the text shown: half away from zero,
// digit by digit; for plain texts only (magnitudes below 1e15).
double RoundShownText(double value, int decimals) {
  if (std::fabs(value) < 1e-6) return 0.0;  // below the last place of every pattern
  std::string text = kvg::NumberText(value);
  const bool negative = text.front() == '-';
  if (negative) text.erase(0, 1);
  const auto point = text.find('.');
  if (point == std::string::npos || text.size() - point - 1 <= static_cast<std::size_t>(decimals)) return value;
  std::string digits = text.substr(0, point) + text.substr(point + 1, static_cast<std::size_t>(decimals));
  if (text[point + 1 + static_cast<std::size_t>(decimals)] >= '5') {
    std::size_t k = digits.size();
    while (k > 0 && digits[k - 1] == '9') digits[--k] = '0';
    if (k == 0) {
      digits.insert(0, "1");
    } else {
      ++digits[k - 1];
    }
  }
  const std::size_t whole = digits.size() - static_cast<std::size_t>(decimals);
  const std::string rounded = digits.substr(0, whole) + "." + digits.substr(whole) + "0";
  const double magnitude = std::strtod(rounded.c_str(), nullptr);
  return negative && magnitude != 0 ? -magnitude : magnitude;
}

void CheckRoundings(double value) {
  kvg::fuzz::CheckShown(value, "read value");
  const double above = std::nextafter(value, std::numeric_limits<double>::infinity());
  for (const std::string_view pattern : kPatterns) {
    const double rounded = kvg::RoundByPattern(value, pattern);
    const auto detail = [&] { return Exact(value) + " by " + std::string(pattern) + " -> " + Exact(rounded); };
    kvg::fuzz::CheckRounded(rounded, pattern, "rounded value");

    // Never further off than half the last kept place, beyond the doubles' own error.
    const double halfStep = 0.5 * std::pow(10.0, -kvg::fuzz::PatternDecimals(pattern));
    const double slack = 4 * std::numeric_limits<double>::epsilon() * std::fmax(std::fabs(value), std::fabs(rounded));
    KVG_REQUIRE(std::fabs(rounded - value) <= halfStep * (1 + 1e-12) + slack, detail());
    KVG_REQUIRE(rounded == 0 || std::signbit(rounded) == std::signbit(value), detail());
    if (std::fabs(value) < 1e15) {
      const double byHand = RoundShownText(value, kvg::fuzz::PatternDecimals(pattern));
      KVG_REQUIRE(Same(rounded, byHand), detail() + ", by hand " + Exact(byHand));
    }

    // A larger value never rounds to a smaller figure.
    if (std::isfinite(above)) {
      KVG_REQUIRE(kvg::RoundByPattern(above, pattern) >= rounded, detail() + ", next double up " + Exact(above));
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const kvg::ScannedNumber scanned = kvg::ScanNumber(text);
  const auto detail = [&] { return Quoted(text) + " read as " + Exact(scanned.value) + " up to " + std::to_string(scanned.end); };

  KVG_REQUIRE(scanned.end <= text.size(), detail());
  KVG_REQUIRE(!std::isnan(scanned.value), detail());
  KVG_REQUIRE(Same(kvg::ReadNumber(text), scanned.value), detail());
  KVG_REQUIRE(scanned.end > 0 || Same(scanned.value, 0.0), detail());
  // The figure rests on the characters read and on nothing after them.
  const kvg::ScannedNumber alone = kvg::ScanNumber(text.substr(0, scanned.end));
  KVG_REQUIRE(alone.end == scanned.end && Same(alone.value, scanned.value), detail());
  // What was read is a C number as well, and denotes the same correctly rounded double.
  if (scanned.end > 0) {
    const std::string read(text.substr(0, scanned.end));
    char* stop = nullptr;
    const double c = std::strtod(read.c_str(), &stop);
    KVG_REQUIRE(stop == read.c_str() + read.size() && Same(c, scanned.value), detail() + ", strtod " + Exact(c));
  }

  if (std::isfinite(scanned.value)) CheckRoundings(scanned.value);

  // The same bytes as a double reach magnitudes and bit patterns few texts do.
  if (size >= sizeof(double)) {
    double raw;
    std::memcpy(&raw, data, sizeof raw);
    if (std::isfinite(raw)) CheckRoundings(raw);
  }
  return 0;
}
