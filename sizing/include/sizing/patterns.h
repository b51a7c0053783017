// The display patterns, one per kind of quantity.
#pragma once

#include <string_view>

namespace kvg::pattern {

inline constexpr std::string_view kResistor = "###0.00";    // mOhm
inline constexpr std::string_view kTwoDecimals = "####0.00";  // M, mA, mAh
inline constexpr std::string_view kChargeLsb = "####0.000";   // uAh
inline constexpr std::string_view kPower = "####0.000";       // mW: a uW shows
inline constexpr std::string_view kPercentBudget = "####0.000";  // %: the default drift is 0.225

}  // namespace kvg::pattern
