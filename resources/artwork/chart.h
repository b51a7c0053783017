#pragma once

#include <QImage>

namespace kvg::art {

// The prescaler selection chart shown above the calculator's result markers,
// the same 727 by 242 logical pixels drawn with pixelRatio device pixels to each.
QImage drawChart(int pixelRatio = 1);

}  // namespace kvg::art
