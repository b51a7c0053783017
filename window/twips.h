// The window is laid out in twips, as its controls' places are published;
// Qt takes pixels. This is the only place that converts.
#pragma once

#include <QRect>
#include <cmath>

namespace kvg {

inline constexpr int kTwipsPerPixel = 15;

inline constexpr int Pixels(int twips) { return twips / kTwipsPerPixel; }
inline double Pixels(double twips) { return twips / kTwipsPerPixel; }

// A rectangle given as left, top, width and height in twips.
struct TwipsRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

inline QRect Pixels(const TwipsRect& r) {
  return QRect(Pixels(r.left), Pixels(r.top), Pixels(r.width), Pixels(r.height));
}

}  // namespace kvg
