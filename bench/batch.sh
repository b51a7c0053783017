#!/usr/bin/env bash
# Times `kvgsize --batch --json ideal` over a file of many sizing requests.
#   cli/bench_batch.sh [KVGSIZE [LINES [RUNS]]]
# KVGSIZE defaults to build/cli/kvgsize (what `make test` builds), LINES to 100000, RUNS to 5; the
# best run is the figure to quote (the others show how busy the machine was).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
kvgsize=${1:-$here/../build/cli/kvgsize}
lines=${2:-100000}
runs=${3:-5}
[ -x "$kvgsize" ] || { echo "no kvgsize at $kvgsize; build it first or pass its path" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Currents of 1 to 5000 mA against capacities of 1 to 20000 mAh, with decimals,
# so that every prescaler row and both M = 128 slots occur.
awk -v n="$lines" 'BEGIN {
  for (i = 1; i <= n; ++i) printf "%d.%d,%d.%02d\n", 1 + (i * 7919) % 5000, i % 10, 1 + (i * 104729) % 20000, i % 100
}' > "$work/in.csv"

best=
for ((run = 1; run <= runs; ++run)); do
  start=$(date +%s%N)
  "$kvgsize" --batch --json ideal < "$work/in.csv" > "$work/out.jsonl" 2> "$work/err.txt"
  end=$(date +%s%N)
  ms=$(( (end - start) / 1000000 ))
  echo "run $run: $ms ms"
  if [ -z "$best" ] || [ "$ms" -lt "$best" ]; then best=$ms; fi
done

out_lines=$(wc -l < "$work/out.jsonl")
if [ "$out_lines" -ne "$lines" ] || [ -s "$work/err.txt" ]; then
  echo "expected $lines objects and no errors, got $out_lines lines and:" >&2
  head -5 "$work/err.txt" >&2
  exit 1
fi
echo "kvgsize --batch --json ideal, $lines lines: best of $runs runs $best ms"
