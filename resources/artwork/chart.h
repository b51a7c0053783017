#pragma once

#include <QImage>

namespace art {

// The prescaler selection chart shown above the calculator's result markers.
QImage drawChart();

} // namespace art
