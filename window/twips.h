// The window is laid out in twips, as its controls' places are published;
// Qt takes pixels. This is the only place that converts.
#pragma once

#include <QRect>
#include <cmath>

#include "form/layout.h"

namespace kvg {

inline constexpr int Pixels(int twips) { return twips / form::kTwipsPerPixel; }
inline double Pixels(double twips) { return twips / form::kTwipsPerPixel; }

inline QRect Pixels(const form::Rect& r) {
  return QRect(Pixels(r.left), Pixels(r.top), Pixels(r.width), Pixels(r.height));
}

}  // namespace kvg
