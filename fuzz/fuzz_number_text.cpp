// Any bytes as a typed text: reading it, rounding it by each display pattern
// and writing the result must agree with each other.
#include <cmath>
#include <cstddef>
#include <cstdint>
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

  if (std::isfinite(scanned.value)) CheckRoundings(scanned.value);

  // The same bytes as a double reach magnitudes and bit patterns few texts do.
  if (size >= sizeof(double)) {
    double raw;
    std::memcpy(&raw, data, sizeof raw);
    if (std::isfinite(raw)) CheckRoundings(raw);
  }
  return 0;
}
