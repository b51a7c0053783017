#!/usr/bin/env bash
# import kvgcalc as each way of installing it gives it: from the package that
# 20-package.sh installed, from `pip install .` in a fresh venv, and its
# instructions per sizing, which the machine's load does not move.
set -euo pipefail
build=${BUILD:-build}
here=$(pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
check='import kvgcalc; print(kvgcalc.__file__); print(kvgcalc.ideal(100, 1000))'

# The .deb's module, for Debian's python3, from a folder with nothing beside it.
(cd "$work" && env -u PYTHONPATH /usr/bin/python3 -c "$check") | tee "$work/deb.txt"
grep -q '^/usr/lib/python3/dist-packages/kvgcalc/' "$work/deb.txt"

# A clone's pip install, with Debian's setuptools and pybind11 and no index.
/usr/bin/python3 -m venv --system-site-packages "$work/venv"
"$work/venv/bin/pip" install --no-build-isolation --no-index "$here" >/dev/null
(cd "$work" && env -u PYTHONPATH "$work/venv/bin/python" -c "$check") | tee "$work/pip.txt"
grep -q "^$work/venv/lib/" "$work/pip.txt"
KVGSIZE="$here/$build/cli/kvgsize" KVG_CHART_ROWS="$here/$build/python/kvg_python_chart_rows" \
  "$work/venv/bin/python" -m pytest -q -p no:cacheprovider "$here/python/tests"

# One ideal() call took 7818 instructions and an ideal_many row 3462 when these limits were set.
PYTHONPATH="$build/python" /usr/bin/python3 bench/python_instructions.py --max-ideal 9000 --max-row 4000
