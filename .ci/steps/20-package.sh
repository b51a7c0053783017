#!/usr/bin/env bash
# The program as a desktop user gets it: validated desktop files, an install
# tree, a Debian package that installs and starts, and the Windows resources.
set -euo pipefail
build=${BUILD:-build}
apt-get install -y -qq --no-install-recommends desktop-file-utils appstream binutils-mingw-w64-x86-64 \
  dpkg-dev file >/dev/null

desktop-file-validate "$build"/resources/*.desktop
appstreamcli validate --no-net --pedantic "$build"/resources/*.metainfo.xml

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The version record and icon must compile for Windows, though no Windows machine is at hand.
x86_64-w64-mingw32-windres --preprocessor=gcc --preprocessor-arg=-E --preprocessor-arg=-xc \
  --preprocessor-arg=-DRC_INVOKED "$build/resources/kvgcalc.rc" -O coff -o "$work/kvgcalc.res"
strings -el "$work/kvgcalc.res" | grep -qx '1.00'
echo "windres: $(stat -c %s "$work/kvgcalc.res") bytes of resources"

cmake --install "$build" --prefix "$work/prefix" >/dev/null
for f in bin/kvgcalc share/applications/org.kvgcalc.kvgcalc.desktop share/metainfo/org.kvgcalc.kvgcalc.metainfo.xml \
         share/icons/hicolor/16x16/apps/org.kvgcalc.kvgcalc.png share/icons/hicolor/256x256/apps/org.kvgcalc.kvgcalc.png \
         share/icons/hicolor/scalable/apps/org.kvgcalc.kvgcalc.svg; do
  test -f "$work/prefix/$f" || { echo "install is missing $f" >&2; exit 1; }
done

(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls "$build"/kvgcalc_*.deb)
dpkg-deb -f "$deb" Depends
# The programs go in stripped: with their debug information the package was 20 times the size.
for program in kvgcalc kvgsize; do
  dpkg-deb --fsys-tarfile "$deb" | tar -xO "./usr/bin/$program" >"$work/$program"
  sections=$(readelf -S "$work/$program")
  if grep -q '\.debug_' <<<"$sections"; then
    echo "the package's $program carries debug information" >&2
    exit 1
  fi
done
installed=$(dpkg-deb -f "$deb" Installed-Size)
echo "$(basename "$deb"): $(stat -c %s "$deb") bytes, Installed-Size $installed kB"
# import kvgcalc has a limit of its own, and the rest keeps the programs' limit.
python_kb=$(dpkg-deb --fsys-tarfile "$deb" | tar -t -v --wildcards './usr/lib/python3/dist-packages/kvgcalc/*' |
  awk '{ kb += int(($3 + 1023) / 1024) } END { print kb + 0 }')
echo "of which import kvgcalc: $python_kb kB"
# 386 kB when it was set at 420; 507 kB with the parts library, the margins and the recommendation.
if [ "$python_kb" -gt 560 ]; then
  echo "the package's Python module takes $python_kb kB, above 560 kB" >&2
  exit 1
fi
if [ "$((installed - python_kb))" -gt 1024 ]; then
  echo "the package installs $((installed - python_kb)) kB beside the Python module, above 1024 kB" >&2
  exit 1
fi
apt-get install -y -qq "./$deb" >/dev/null

# The installed program takes no arguments: it is up if it is still running.
set +e
QT_QPA_PLATFORM=offscreen timeout 5 /usr/bin/kvgcalc
status=$?
set -e
if [ "$status" -ne 124 ]; then
  echo "the installed kvgcalc ended with status $status instead of running" >&2
  exit 1
fi
echo "installed kvgcalc from $deb runs"
