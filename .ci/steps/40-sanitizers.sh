#!/usr/bin/env bash
# Builds the whole project with AddressSanitizer and UndefinedBehaviorSanitizer
# (the `asan` preset) and runs every test; any sanitizer report fails its test
# and this step.
set -euo pipefail
cd "$(dirname "$0")/../.."

tools/install-deps.sh
cmake --preset asan
cmake --build --preset asan -j "$(nproc)"
ctest --preset asan -j "$(nproc)"
