#!/usr/bin/env bash
# Start-up guarded by instruction counts, which the machine's load does not
# move: kvgcalc may run at most 1.10 times the bare window's instructions
# from exec until its window is painted.
set -euo pipefail
build=${BUILD:-build}
limit=1.10
profiles=$(mktemp -d)
trap 'rm -rf "$profiles"' EXIT

bench/startup.sh -b "$build" -c "$profiles" | tee "$profiles/counts"
kvg=$(awk '$1 == "kvgcalc" { print $2 }' "$profiles/counts")
bare=$(awk '$1 == "bare" { print $2 }' "$profiles/counts")
[[ $kvg =~ ^[0-9]+$ && $bare =~ ^[0-9]+$ ]] || { echo "no instruction counts from bench/startup.sh -c" >&2; exit 1; }
if awk -v a="$kvg" -v b="$bare" -v l="$limit" 'BEGIN { exit !(a > l * b) }'; then
  echo "start-up: kvgcalc runs $(awk -v a="$kvg" -v b="$bare" 'BEGIN { printf "%.3f", a / b }') x the bare window's instructions, above $limit" >&2
  # Where they went: the costliest calls of each, by inclusive count.
  for name in kvgcalc bare; do
    echo "== $name, the 40 costliest calls"
    callgrind_annotate --inclusive=yes "$(ls -S "$profiles/$name".*.cg | head -n1)" 2>/dev/null | sed -n '/^Ir/,$p' | head -n 42
  done
  exit 1
fi
echo "start-up: within $limit x the bare window's instructions"
