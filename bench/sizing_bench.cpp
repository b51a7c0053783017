// What one figure costs: the text rules and the two sizings on typical inputs.
#include <benchmark/benchmark.h>

#include <string>

#include "sizing/adjusted_sizing.h"
#include "sizing/ideal_sizing.h"
#include "sizing/number_text.h"
#include "sizing/patterns.h"

namespace {

void BM_ReadNumber(benchmark::State& state) {
  const std::string text = "278.53";
  for (auto _ : state) benchmark::DoNotOptimize(kvg::ReadNumber(text));
}
BENCHMARK(BM_ReadNumber);

void BM_RoundByPattern(benchmark::State& state, std::string_view pattern) {
  double value = 166.66666666666666;
  for (auto _ : state) {
    benchmark::DoNotOptimize(value);
    benchmark::DoNotOptimize(kvg::RoundByPattern(value, pattern));
  }
}
BENCHMARK_CAPTURE(BM_RoundByPattern, resistor, kvg::pattern::kResistor);
BENCHMARK_CAPTURE(BM_RoundByPattern, two_decimals, kvg::pattern::kTwoDecimals);
BENCHMARK_CAPTURE(BM_RoundByPattern, charge_lsb, kvg::pattern::kChargeLsb);

// A value at a tie of its last decimal takes the digit path, not the fast one.
void BM_RoundByPatternAtATie(benchmark::State& state) {
  double value = 2.675;
  for (auto _ : state) {
    benchmark::DoNotOptimize(value);
    benchmark::DoNotOptimize(kvg::RoundByPattern(value, kvg::pattern::kTwoDecimals));
  }
}
BENCHMARK(BM_RoundByPatternAtATie);

void BM_NumberText(benchmark::State& state) {
  double value = 15.259;
  for (auto _ : state) {
    benchmark::DoNotOptimize(value);
    benchmark::DoNotOptimize(kvg::NumberText(value));
  }
}
BENCHMARK(BM_NumberText);

// Read, round and write one figure, as a command does for each caption.
void BM_ReadRoundWrite(benchmark::State& state) {
  const std::string text = "166.666666";
  for (auto _ : state) {
    benchmark::DoNotOptimize(kvg::NumberText(kvg::RoundByPattern(kvg::ReadNumber(text), kvg::pattern::kResistor)));
  }
}
BENCHMARK(BM_ReadRoundWrite);

void BM_SizeFromCurrentAndCapacity(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(kvg::SizeFromCurrentAndCapacity("100", "1000"));
}
BENCHMARK(BM_SizeFromCurrentAndCapacity);

void BM_SizeFromResistorAndPreScaler(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(kvg::SizeFromResistorAndPreScaler("278.53", 128));
}
BENCHMARK(BM_SizeFromResistorAndPreScaler);

}  // namespace

BENCHMARK_MAIN();
