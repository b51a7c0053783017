#!/usr/bin/env bash
# Times `kvgsize --batch ideal` over a file of many sizing requests, in rows
# and in JSON, and gives the peak memory of each run; and times its start.
#   bench/batch.sh [-b BASELINE] [KVGSIZE [LINES [RUNS [PAD]]]]
# KVGSIZE defaults to build/cli/kvgsize (what `make test` builds), LINES to 100000, RUNS to 5, PAD to 0:
# the bytes of text added after each line's capacity, which the leading-number rule ignores, so that
# long lines can be measured. The best run is the figure to quote (the others show how busy the machine
# was); the peak resident memory is the largest of all runs, measured by /usr/bin/time.
# -b BASELINE measures another kvgsize in the same sitting, its runs taken in turn with KVGSIZE's
# (A B A B ...), so that both meet the same load.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
baseline=
if [ "${1:-}" = -b ]; then
  baseline=$2
  shift 2
fi
kvgsize=${1:-$here/../build/cli/kvgsize}
lines=${2:-100000}
runs=${3:-5}
pad=${4:-0}
for program in "$kvgsize" ${baseline:+"$baseline"}; do
  [ -x "$program" ] || { echo "no kvgsize at $program; build it first or pass its path" >&2; exit 2; }
done
[ -x /usr/bin/time ] || { echo "no /usr/bin/time; install the Debian package time" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Currents of 1 to 5000 mA against capacities of 1 to 20000 mAh, with decimals,
# so that every prescaler row and both M = 128 slots occur.
awk -v n="$lines" -v pad="$pad" 'BEGIN {
  tail = ""; while (length(tail) < pad) tail = tail "xxxxxxxxxxxxxxxx"; tail = substr(tail, 1, pad)
  for (i = 1; i <= n; ++i) printf "%d.%d,%d.%02d%s\n", 1 + (i * 7919) % 5000, i % 10, 1 + (i * 104729) % 20000, i % 100, tail
}' > "$work/in.csv"

programs=("$kvgsize")
names=(kvgsize)
if [ -n "$baseline" ]; then
  programs+=("$baseline")
  names+=(baseline)
fi
declare -A best peak
# One run of program $1 with the flags after it; sets ms and rss.
run() {
  local program=$1
  shift
  local start end
  start=$(date +%s%N)
  /usr/bin/time -f %M -o "$work/rss" "$program" "$@" < "$work/in.csv" > "$work/out" 2> "$work/err"
  end=$(date +%s%N)
  ms=$(( (end - start) / 1000000 ))
  rss=$(tail -1 "$work/rss")
}

echo "kvgsize --batch ideal, $lines lines of $(( $(wc -c < "$work/in.csv") / lines )) bytes, $(nproc) CPUs usable"
for format in rows json; do
  flags=(--batch ideal)
  [ "$format" = json ] && flags=(--batch --json ideal)
  for ((run = 1; run <= runs; ++run)); do
    for i in "${!programs[@]}"; do
      run "${programs[$i]}" "${flags[@]}"
      name=${names[$i]}
      if [ -z "${best[$name]:-}" ] || [ "$ms" -lt "${best[$name]}" ]; then best[$name]=$ms; fi
      if [ "$rss" -gt "${peak[$name]:-0}" ]; then peak[$name]=$rss; fi
      out_lines=$(wc -l < "$work/out")
      if [ "$out_lines" -ne "$lines" ] || [ -s "$work/err" ]; then
        echo "$name: expected $lines lines and no errors, got $out_lines lines and:" >&2
        head -5 "$work/err" >&2
        exit 1
      fi
    done
  done
  for name in "${names[@]}"; do
    b=${best[$name]}
    echo "$format, $name: best of $runs runs $b ms, $(( lines * 1000 / (b > 0 ? b : 1) )) lines/s; peak RSS ${peak[$name]} kB"
    unset "best[$name]" "peak[$name]"
  done
done

# The start: 100 runs of `kvgsize --version` in a row, the best of RUNS such rounds.
for ((run = 1; run <= runs; ++run)); do
  for i in "${!programs[@]}"; do
    start=$(date +%s%N)
    for ((k = 0; k < 100; ++k)); do "${programs[$i]}" --version > /dev/null; done
    end=$(date +%s%N)
    us=$(( (end - start) / 100000 ))
    name=${names[$i]}
    if [ -z "${best[$name]:-}" ] || [ "$us" -lt "${best[$name]}" ]; then best[$name]=$us; fi
  done
done
for name in "${names[@]}"; do
  echo "start, $name: best of $runs rounds of 100 starts, ${best[$name]} us a start"
done
