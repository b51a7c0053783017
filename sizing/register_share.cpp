/*
 * Checks a full-scale figure and a capacity once, then lets the resulting share scale any number
 * of spans, each of which can still fail.
 */
#include "sizing/register_share.h"

#include "sizing/finite.h"

namespace kvg {

Outcome<RegisterShare> ShareOfRegister(double fullScaleAcr, double capacity) {
  const double headroom = fullScaleAcr - capacity;
  if (!Finite(headroom, fullScaleAcr, capacity)) return Failure::BarWidth;
  const bool whole = headroom < 0;
  // 0 / 0 or a capacity below 0 over 0: no span gives a finite figure.
  if (!whole && fullScaleAcr == 0) return Failure::BarWidth;
  return RegisterShare(fullScaleAcr, capacity, whole);
}

Outcome<double> RegisterShare::Of(double span) const {
  if (!Finite(span)) return Failure::BarWidth;
  if (whole_) return span;
  // The product is taken before the quotient, since the other order can round to different bits.
  const double figure = (span * capacity_) / fullScaleAcr_;
  if (!Finite(figure)) return Failure::BarWidth;
  return figure;
}

}  // namespace kvg
