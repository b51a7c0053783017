#!/usr/bin/env bash
# kvgsize for Windows: cross-built with mingw-w64 and linked statically, its
# zip as `make windows` makes it, and the CLI's tests run against kvgsize.exe
# under wine, whose output must be the Linux build's byte for byte.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${BUILD:-build}
tools/install-deps.sh tools/windows-packages.txt >/dev/null

cmake --preset windows >/dev/null
cmake --build --preset windows -j "$(nproc)" >/dev/null
zip=$(ls build-windows/kvgsize-*-windows-x86_64.zip)
folder=${zip%.zip}
exe=$folder/kvgsize.exe

# One .exe for a bare Windows: it imports only what every Windows has.
for dll in $(x86_64-w64-mingw32-objdump -p "$exe" | awk '/DLL Name:/ {print $3}'); do
  case "$dll" in
    KERNEL32.dll | msvcrt.dll | SHELL32.dll) ;;
    *) echo "kvgsize.exe imports $dll, which a bare Windows may not have" >&2; exit 1 ;;
  esac
done
bytes=$(stat -c %s "$exe")
echo "kvgsize.exe: $bytes bytes stripped"
if [ "$bytes" -gt 1700000 ]; then
  echo "kvgsize.exe is $bytes bytes, above 1700000" >&2
  exit 1
fi
listing=$(cmake -E tar tf "$zip")
for f in kvgsize.exe kvgsize.txt LICENCE.txt; do
  grep -qx "$(basename "$folder")/$f" <<<"$listing" || { echo "$zip lacks $f" >&2; exit 1; }
done
grep -q '^## Command line$' "$folder/kvgsize.txt"
echo "$(basename "$zip"): $(stat -c %s "$zip") bytes"

# One wine server for every run, its services started away from the tests' pipes.
export WINEPREFIX
WINEPREFIX=$(mktemp -d)
export WINEDEBUG=-all
trap '/usr/lib/wine/wineserver64 -k || true; rm -rf "$WINEPREFIX"' EXIT
/usr/lib/wine/wineserver64 -p
/usr/lib/wine/wine64 "$exe" --version </dev/null >/dev/null 2>&1
KVGSIZE_WINDOWS=$PWD/$exe "$build/cli/kvg_cli_tests" --gtest_brief=1
