// The display patterns, one per kind of quantity.
#pragma once

#include <string_view>

namespace kvg::pattern {

inline constexpr std::string_view kResistor = "###0.00";    // mOhm
inline constexpr std::string_view kTwoDecimals = "####0.00";  // M, mA, mAh
inline constexpr std::string_view kChargeLsb = "####0.000";   // uAh

}  // namespace kvg::pattern
