/*
 * Scales the span by capacity over ACR and fails as soon as an operand or a result is not finite.
 */
#include "sizing/capacity_bar.h"

#include "sizing/finite.h"

namespace kvg {

Outcome<double> CapacityBarWidth(double fullScaleAcr, double capacity, double x1, double x2) {
  const double headroom = fullScaleAcr - capacity;
  if (!Finite(headroom, fullScaleAcr, capacity)) return Failure::BarWidth;
  const double span = x2 - x1;
  if (!Finite(span, x1, x2)) return Failure::BarWidth;
  if (headroom < 0) return span;
  // With an ACR of 0 this divides by 0, which the check below turns into a failure.
  const double width = (span * capacity) / fullScaleAcr;
  if (!Finite(width)) return Failure::BarWidth;
  return width;
}

}  // namespace kvg
