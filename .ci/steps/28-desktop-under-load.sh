#!/usr/bin/env bash
# The desktop suite once more with every CPU kept busy: a test that reads a
# desktop's state before the desktop has caught up fails here, not on a
# user's slower machine.
set -euo pipefail
build=${BUILD:-build}
minutes=${DESKTOP_LOAD_MINUTES:-12}
apt-get install -y -qq --no-install-recommends stress-ng >/dev/null

# The load ends with the step, however it ends, and by itself at the latest a minute after the bound.
stress-ng --cpu 0 --timeout "$((minutes + 1))m" --quiet &
load=$!
trap 'kill "$load" 2>/dev/null || true; wait "$load" 2>/dev/null || true' EXIT
trap 'exit 143' TERM INT HUP

start=$SECONDS
(cd "$build" && timeout --kill-after=30s "${minutes}m" ctest -L desktop --output-on-failure)
echo "desktop suite under load ($(nproc) CPUs busy): $((SECONDS - start)) s"
