#!/usr/bin/env bash
# Times `kvgsize parts --stock-file` over a parts library of many rows, as a
# distributor's export saves it (units and signs in the cells), and gives the
# peak memory of the runs.
#   bench/stock_file.sh [KVGSIZE [ROWS [RUNS]]]
# KVGSIZE defaults to build/cli/kvgsize, ROWS to 100000, RUNS to 5. The best run is the figure to
# quote; the peak resident memory is the largest of all runs, measured by /usr/bin/time. A run over
# LIMIT_MS (500 unless set) fails.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
kvgsize=${1:-$here/../build/cli/kvgsize}
rows=${2:-100000}
runs=${3:-5}
limit=${LIMIT_MS:-500}
[ -x "$kvgsize" ] || { echo "no kvgsize at $kvgsize; build it first or pass its path" >&2; exit 2; }
[ -x /usr/bin/time ] || { echo "no /usr/bin/time; install the Debian package time" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Resistances from 1 to 10000 mOhm in Ohms with three decimals, so that many
# rows share the nearest values, with a part number, a tolerance, a TCR and a rating each.
awk -v n="$rows" 'BEGIN {
  print "Mfr Part #,Description,Resistance,Tolerance,Temperature Coefficient,Power (Watts)"
  for (i = 1; i <= n; ++i)
    printf "RL-%06d,\"Chip resistor, 1206\",%d.%03d Ohms,\302\261%d%%,\302\261%dppm/\302\260C,\"%s\"\n",
      i, (i * 7919) % 10, (i * 104729) % 1000, 1 + i % 2, 25 * (1 + i % 4), (i % 2 ? "0.5W, 1/2W" : "1/4W")
}' > "$work/stock.csv"

echo "kvgsize parts --stock-file, $rows rows, $(wc -c < "$work/stock.csv") bytes"
best= peak=0
for ((run = 1; run <= runs; ++run)); do
  start=$(date +%s%N)
  /usr/bin/time -f %M -o "$work/rss" "$kvgsize" --json parts --stock-file "$work/stock.csv" 100 1000 > "$work/out"
  end=$(date +%s%N)
  ms=$(( (end - start) / 1000000 ))
  rss=$(tail -1 "$work/rss")
  if [ -z "$best" ] || [ "$ms" -lt "$best" ]; then best=$ms; fi
  if [ "$rss" -gt "$peak" ]; then peak=$rss; fi
done
candidates=$(grep -o '"Series":"stock"' "$work/out" | wc -l)
echo "best of $runs: $best ms, peak $peak kB, $candidates stock candidates"
[ "$candidates" -gt 0 ] || { echo "no stock candidate was sized" >&2; exit 1; }
[ "$best" -le "$limit" ] || { echo "$best ms is over $limit ms" >&2; exit 1; }
