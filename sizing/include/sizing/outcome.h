// The result of a sizing: its record, or the formula that failed.
//   if (auto sized = SizeFromCurrentAndCapacity("100", "1000")) use(sized->ChargeLsb);
//   else explain(sized.failure());
#pragma once

#include <cassert>
#include <utility>
#include <variant>

namespace kvg {

// The formula that divided by zero, overflowed or met a value beyond the
// double range; named after the quantity it was to give.
enum class Failure {
  ResistorFromCurrent,  // 50 / current
  IdealPreScaler,       // capacity over 2^16, scaled to the ideal M
  HourBoundary,         // current x 5.5 h, weighed against the capacity
  RecomputedResistor,   // the capacity-limited resistor
  ChargeLsb,            // 4.25 / resistor x M / 128
  FullScaleAcr,         // 2^16 x charge LSB
  MaxCurrent,           // 50 / resistor
  MaxCurrentRounded,    // 50 / resistor, not 0 but shown as 0 mA
  BarWidth,             // span x capacity / full-scale ACR
};

template <typename Record>
class Outcome {
 public:
  Outcome(Record record) : state_(std::move(record)) {}
  Outcome(Failure failure) : state_(failure) {}

  explicit operator bool() const { return std::holds_alternative<Record>(state_); }
  const Record& operator*() const {
    assert(*this);
    return std::get<Record>(state_);
  }
  const Record* operator->() const { return &**this; }
  Failure failure() const {
    assert(!*this);
    return std::get<Failure>(state_);
  }

 private:
  std::variant<Record, Failure> state_;
};

}  // namespace kvg
