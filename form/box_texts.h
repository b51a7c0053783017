// The fixed texts of the Equations and Help boxes, one entry a line; a box
// shows its lines joined by "\r\n", with no break before the first or after
// the last: JoinLines(kHelpLines) ends in "Maximum Current.".
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace kvg::form {

inline constexpr std::string_view kLineBreak = "\r\n";

inline constexpr std::string_view kEquationsTitle = "KVG3310/KVG3320 Equations";
inline constexpr std::array<std::string_view, 12> kEquationsLines = {
    "R_SENSE = 50mV / I_MAX",
    "",
    "Charge_LSB = Battery_Capacity / 2^16",
    "",
    "M = Charge_LSB * 128 * R_SENSE / 50mOhm / 0.085mAh",
    "",
    "",
    "I_MAX = 50mV / R_SENSE",
    "",
    "Charge_LSB = 0.085mAh * 50mOhm / R_SENSE * M / 128",
    "",
    "Full_Scale_ACR = Charge_LSB * 2^16",
};

inline constexpr std::string_view kHelpTitle = "Help";
inline constexpr std::array<std::string_view, 10> kHelpLines = {
    "Orvantis Corporation",
    "KVG3310/KVG3320 Calculator Tool, v0.0.1",
    "",
    "1) Enter Maximum Current and Battery Capacity in the first column and click the corresponding Calculate",
    "to find the ideal Sense Resistor, closest Pre-Scaler, and resulting Full Scale ACR and Charge LSB.",
    "",
    "OR",
    "",
    // The trailing blank and the double blank after "column." are the box's own.
    "2) Enter a Sense Resistor value and select a Pre-Scaler in the second column.  Then click the ",
    "corresponding Calculate to find the resulting actual Full Scale ACR, Charge LSB and Maximum Current.",
};

template <std::size_t N>
std::string JoinLines(const std::array<std::string_view, N>& lines) {
  std::string text;
  for (std::size_t i = 0; i < N; ++i) {
    if (i > 0) text += kLineBreak;
    text += lines[i];
  }
  return text;
}

}  // namespace kvg::form
