// How much of the register's span the battery fills: the bar under the
// capacity caption. With the span from x1 to x2 (any unit):
//   capacity within the full-scale ACR: (x2 - x1) x capacity / ACR,
//   capacity beyond it: the whole span, x2 - x1.
//   CapacityBarWidth(174.08, 100, 720, 10680) is about 5721.51.
// An ACR of 0 with a capacity of 0 or less fails (Failure::BarWidth). The
// width is not clamped: a negative capacity gives a negative width.
#pragma once

#include "sizing/outcome.h"

namespace kvg {

Outcome<double> CapacityBarWidth(double fullScaleAcr, double capacity, double x1, double x2);

}  // namespace kvg
