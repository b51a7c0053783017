#!/usr/bin/env bash
# The benchmarks and the start-up measurement still run; one short pass
# each, no figures judged (BENCHMARKS.md says how to measure for real).
set -euo pipefail
build=${BUILD:-build}
out=$(mktemp)
trap 'rm -f "$out"' EXIT

for bench in "$build/bench/kvg_sizing_bench" "$build/bench/kvg_window_bench"; do
  "$bench" --benchmark_min_time=0.01 >"$out" 2>&1 || { cat "$out"; exit 1; }
  if grep -q 'ERROR OCCURRED' "$out"; then cat "$out"; exit 1; fi
  echo "$(basename "$bench"): $(grep -c '^BM_' "$out") benchmarks ran"
done

bench/startup.sh -b "$build" -n 1
bench/batch.sh "$build/cli/kvgsize" 1000 1
node bench/web_bench.mjs "$build/web/index.html" --loads 1 --clicks 5 >"$out" 2>&1 || { cat "$out"; exit 1; }
echo "web_bench: $(grep -c ratio "$out") load ratios measured"
