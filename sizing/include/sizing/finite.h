// A formula fails when its value or any operand is not a finite number.
// Checking operands too matters: x / infinity is a finite 0 that would hide
// a text read beyond the double range.
#pragma once

#include <cmath>

namespace kvg {

template <typename... Operands>
bool Finite(double value, Operands... operands) {
  return std::isfinite(value) && (std::isfinite(static_cast<double>(operands)) && ...);
}

}  // namespace kvg
