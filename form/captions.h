// The prefixes of the result captions. Every edition writes a figure as its
// prefix followed directly by the number's text; each prefix ends in its
// own blank: "Charge LSB (uAh): " + "15.259".
#pragma once

#include <string_view>

namespace kvg::caption {

inline constexpr std::string_view kSenseResistor = "Sense Resistor (mOhm): ";
inline constexpr std::string_view kIdealPreScaler = "Ideal Pre-Scaler M: ";
inline constexpr std::string_view kPreScaler = "Pre-Scaler M: ";
inline constexpr std::string_view kChargeLsb = "Charge LSB (uAh): ";
inline constexpr std::string_view kFullScaleAcr = "Actual Full Scale ACR (mAh): ";
inline constexpr std::string_view kMaxCurrent = "Maximum Current (mA): ";
inline constexpr std::string_view kBatteryCapacity = "Battery Capacity (mAh): ";

}  // namespace kvg::caption
