// A figure handed to a window toolkit as a coordinate: a float in twips.
// Past the float range the cast would give infinity, which no place or size
// should be, so the figure is held at the range's edge:
//   ToCoordinate(5721.51) is 5721.51f, ToCoordinate(-1e300) is -FLT_MAX.
#pragma once

#include <algorithm>
#include <limits>

namespace kvg {

constexpr float ToCoordinate(double twips) {
  constexpr double kWidest = std::numeric_limits<float>::max();
  return static_cast<float>(std::clamp(twips, -kWidest, kWidest));
}

}  // namespace kvg
