#!/usr/bin/env bash
# Installs the Debian packages of tools/debian-packages.txt that are missing,
# then the npm packages of package-lock.json (the web page's build and tests).
#   tools/install-deps.sh [LIST]   # another list's packages instead, and no npm
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
list=${1:-$here/debian-packages.txt}
mapfile -t wanted < <(grep -v -E '^\s*(#|$)' "$list")

if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
  echo "This is not a Debian or Ubuntu system. Install these packages (or their equivalents), then run make again:" >&2
  printf '  %s\n' "${wanted[@]}" >&2
  exit 1
fi

# Node's own builds ship npm inside the nodejs package: a command of the
# package's name counts as installed too.
missing=()
for p in "${wanted[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || command -v "$p" >/dev/null ||
    missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  echo "Installing: ${missing[*]}"
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

[ $# -eq 0 ] || exit 0

# npm ci when node_modules is missing or older than the lock file.
root=$(cd "$here/.." && pwd)
installed="$root/node_modules/.package-lock.json"
if [ ! -f "$installed" ] || [ "$root/package-lock.json" -nt "$installed" ]; then
  echo "Installing the npm packages of package-lock.json"
  (cd "$root" && npm ci --no-audit --no-fund)
fi
