#!/usr/bin/env bash
# Times `kvgsize --batch ideal` over a file of many sizing requests, in rows
# and in JSON, and gives the peak memory of each run.
#   bench/batch.sh [KVGSIZE [LINES [RUNS [PAD]]]]
# KVGSIZE defaults to build/cli/kvgsize (what `make test` builds), LINES to 100000, RUNS to 5, PAD to 0:
# the bytes of text added after each line's capacity, which the leading-number rule ignores, so that
# long lines can be measured. The best run is the figure to quote (the others show how busy the machine
# was); the peak resident memory is the largest of all runs, measured by /usr/bin/time.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
kvgsize=${1:-$here/../build/cli/kvgsize}
lines=${2:-100000}
runs=${3:-5}
pad=${4:-0}
[ -x "$kvgsize" ] || { echo "no kvgsize at $kvgsize; build it first or pass its path" >&2; exit 2; }
[ -x /usr/bin/time ] || { echo "no /usr/bin/time; install the Debian package time" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Currents of 1 to 5000 mA against capacities of 1 to 20000 mAh, with decimals,
# so that every prescaler row and both M = 128 slots occur.
awk -v n="$lines" -v pad="$pad" 'BEGIN {
  tail = ""; while (length(tail) < pad) tail = tail "xxxxxxxxxxxxxxxx"; tail = substr(tail, 1, pad)
  for (i = 1; i <= n; ++i) printf "%d.%d,%d.%02d%s\n", 1 + (i * 7919) % 5000, i % 10, 1 + (i * 104729) % 20000, i % 100, tail
}' > "$work/in.csv"

echo "kvgsize --batch ideal, $lines lines of $(( $(wc -c < "$work/in.csv") / lines )) bytes, $(nproc) CPUs usable"
for format in rows json; do
  flags=(--batch ideal)
  [ "$format" = json ] && flags=(--batch --json ideal)
  best= peak=0
  for ((run = 1; run <= runs; ++run)); do
    start=$(date +%s%N)
    /usr/bin/time -f %M -o "$work/rss" "$kvgsize" "${flags[@]}" < "$work/in.csv" > "$work/out" 2> "$work/err"
    end=$(date +%s%N)
    ms=$(( (end - start) / 1000000 ))
    rss=$(tail -1 "$work/rss")
    if [ -z "$best" ] || [ "$ms" -lt "$best" ]; then best=$ms; fi
    if [ "$rss" -gt "$peak" ]; then peak=$rss; fi
  done
  out_lines=$(wc -l < "$work/out")
  if [ "$out_lines" -ne "$lines" ] || [ -s "$work/err" ]; then
    echo "expected $lines lines and no errors, got $out_lines lines and:" >&2
    head -5 "$work/err" >&2
    exit 1
  fi
  echo "$format: best of $runs runs $best ms, $(( lines * 1000 / (best > 0 ? best : 1) )) lines/s; peak RSS $peak kB"
done
