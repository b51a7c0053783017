#!/usr/bin/env bash
# Fuzzes each target of fuzz/ for a bounded time from a copy of its seed
# corpus; fails on any crash, hang, sanitizer report or broken property.
set -euo pipefail
cd "$(dirname "$0")/../.."
export DEBIAN_FRONTEND=noninteractive

SECONDS_EACH=${FUZZ_SECONDS:-60}
BUILD=build-fuzz

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
missing=()
for p in clang libclang-rt-14-dev cmake libgtest-dev libfmt-dev libfast-float-dev; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# The `fuzz` preset: the core, its tests and the fuzzers, no window. The
# tests replay the committed seeds once before the timed runs.
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(nproc)"
ctest --preset fuzz -j "$(nproc)"

# The committed corpus stays as it is: libFuzzer adds its finds to a copy.
run="$BUILD/fuzz-run"
rm -rf "$run"
mkdir -p "$run"

declare -A max_len=([fuzz_number_text]=16384 [fuzz_sizing]=4096)
figure() { grep -m1 "^stat::$2:" "$1" | awk '{print $2}' || true; }
failed=()
summary=()
for target in fuzz_number_text fuzz_sizing; do
  corpus="$run/$target-corpus"
  artifacts="$run/$target-artifacts"
  log="$run/$target.log"
  mkdir -p "$corpus" "$artifacts"
  cp fuzz/corpus/"$target"/* "$corpus"/
  seeds=$(find "$corpus" -type f | wc -l)
  echo "== $target: ${SECONDS_EACH}s from $seeds seeds"
  status=0
  "$BUILD/fuzz/$target" -max_total_time="$SECONDS_EACH" -rss_limit_mb=2048 -timeout=10 \
    -max_len="${max_len[$target]}" -dict=fuzz/number.dict -print_final_stats=1 \
    -artifact_prefix="$artifacts/" "$corpus" >"$log" 2>&1 || status=$?
  # Progress lines and the recommended dictionary are many; findings and figures matter.
  grep -v -E '^#[0-9]+[[:space:]]+(NEW|REDUCE|pulse)|^".*# Uses: [0-9]+$' "$log" | tail -n 60 || true
  done_line=$(grep -E '^#[0-9]+[[:space:]]+DONE' "$log" || true)
  cov=$(grep -o -E 'cov: [0-9]+' <<<"$done_line" | awk '{print $2}' || true)
  corp=$(grep -o -E 'corp: [0-9]+/[0-9A-Za-z]+' <<<"$done_line" | awk '{print $2}' || true)
  result=ok
  if [ "$status" -ne 0 ] || [ -n "$(find "$artifacts" -type f)" ]; then
    result="FAILED (exit $status)"
    failed+=("$target")
    for f in "$artifacts"/*; do
      [ -f "$f" ] && echo "   finding $f, base64: $(base64 -w0 "$f" | head -c 2000)"
    done
  fi
  summary+=("$(printf '%-18s %12s %9s %6s %8s %12s %6s  %s' "$target" "$(figure "$log" number_of_executed_units)" \
    "$(figure "$log" average_exec_per_sec)" "$seeds" "$(find "$corpus" -type f | wc -l)" "${corp:--}" "${cov:--}" "$result")")
done

echo "== fuzz figures (${SECONDS_EACH}s each; corpus: files after the run, corp: libFuzzer's units/bytes)"
printf '%-18s %12s %9s %6s %8s %12s %6s  %s\n' target executions exec/s seeds corpus corp cov result
printf '%s\n' "${summary[@]}"
if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzzing found faults in: ${failed[*]} (inputs above; replay with $BUILD/fuzz/<target> <file>)" >&2
  exit 1
fi
