#!/usr/bin/env bash
# The desktop suite once more with every CPU kept busy: a test that reads a
# desktop's state before the desktop has caught up fails here, not on a
# user's slower machine.
set -euo pipefail
build=${BUILD:-build}
minutes=${DESKTOP_LOAD_MINUTES:-12}
apt-get install -y -qq --no-install-recommends stress-ng >/dev/null

# However the step ends, the load and the suite end with it (timeout runs the
# suite in a process group of its own, which it signals as a whole).
running=()
stop() { kill "${running[@]}" 2>/dev/null || true; wait 2>/dev/null || true; }
trap stop EXIT
trap 'exit 143' TERM INT HUP

stress-ng --cpu 0 --timeout "$((minutes + 1))m" --quiet &
running+=("$!")
start=$SECONDS
(cd "$build" && exec timeout --kill-after=30s "${minutes}m" ctest -L desktop --output-on-failure) &
suite=$!
running+=("$suite")
status=0
wait "$suite" || status=$?
running=("${running[0]}")
echo "desktop suite under load ($(nproc) CPUs busy): $((SECONDS - start)) s, status $status"
exit "$status"
