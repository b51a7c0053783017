// How much of the register the battery fills: its capacity over the
// full-scale ACR, or the whole register once the capacity is beyond it.
// A share is laid over a span as span x capacity / ACR, in that order, so
// a percentage (a span of 100) or a bar (a span in twips) each comes from
// one multiplication and one division:
//   ShareOfRegister(174.08, 100)->Of(9960) is about 5721.51, Percent() about 57.44;
//   ShareOfRegister(999.99, 1000)->Of(9960) is the whole 9960.
// It fails (Failure::BarWidth) on a capacity or an ACR beyond the double
// range, on an ACR of 0 with a capacity of 0 or less, and where a span's
// figure leaves the range. Nothing is clamped: a negative capacity gives a
// negative figure.
#pragma once

#include "sizing/outcome.h"

namespace kvg {

class RegisterShare {
 public:
  Outcome<double> Of(double span) const;
  // 100 x capacity / ACR, unrounded.
  Outcome<double> Percent() const { return Of(100); }
  bool Whole() const { return whole_; }

 private:
  friend Outcome<RegisterShare> ShareOfRegister(double fullScaleAcr, double capacity);
  RegisterShare(double fullScaleAcr, double capacity, bool whole)
      : fullScaleAcr_(fullScaleAcr), capacity_(capacity), whole_(whole) {}

  double fullScaleAcr_;
  double capacity_;
  bool whole_;
};

Outcome<RegisterShare> ShareOfRegister(double fullScaleAcr, double capacity);

}  // namespace kvg
