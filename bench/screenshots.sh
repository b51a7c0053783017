#!/usr/bin/env bash
# The window as the X server shows it, compared pixel for pixel.
#
#   bench/screenshots.sh [-b BUILD_DIR] [-r REFERENCE_KVGCALC] [-o OUT_DIR]
#
# Under a private Xvfb, takes kvgcalc's window once it is painted (through
# kvg_startup_probe --grab) under each of these settings:
#   plain       no desktop set, 100 %
#   scale2      QT_SCALE_FACTOR=2
#   scale1.5    QT_SCALE_FACTOR=1.5
#   gnome       XDG_CURRENT_DESKTOP=GNOME, with the GTK 3 theme plugin
#   gnome-dark  the same with GTK_THEME=Adwaita:dark
#   xfce, kde   XDG_CURRENT_DESKTOP=XFCE, KDE
# and fails unless the 100 % pictures are all the same, pixel for pixel.
# The bare reference window is taken plain and under gnome-dark too: it must
# differ, or the desktop's theme was not in effect and the check proved nothing.
# With -r, takes another kvgcalc (an older build, say) plain, at 200 % and at
# 150 %, and fails unless each of its pictures equals this build's.
# The pictures (binary PPM) stay in OUT_DIR when one is given.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build"
reference=""
out=""
while getopts "b:r:o:h" opt; do
  case $opt in
    b) build=$(cd "$OPTARG" && pwd) ;;
    r) reference=$(realpath "$OPTARG") ;;
    o) out=$OPTARG ;;
    *) sed -n '2,19s/^# \{0,1\}//p' "$0"; exit 2 ;;
  esac
done
kvgcalc="$build/window/kvgcalc"
bare="$build/bench/kvg_bare_window"
probe="$build/bench/kvg_startup_probe"
# shellcheck source=bench/private_display.sh
. "$root/bench/private_display.sh"
for needed in "$kvgcalc" "$bare" "$probe" "$gtk_theme_plugin" ${reference:+"$reference"}; do
  [ -e "$needed" ] || { echo "screenshots.sh: missing $needed (make test builds it; qt6-gtk-platformtheme has the plugin)" >&2; exit 1; }
done
command -v Xvfb >/dev/null || { echo "screenshots.sh: missing Xvfb (Debian package xvfb)" >&2; exit 1; }
[ -z "$out" ] || { mkdir -p "$out"; out=$(cd "$out" && pwd); }
pictures=${out:-$work}
start_private_display 2560x1600

take() {  # NAME SETTING TITLE PROGRAM -> $pictures/NAME.SETTING.ppm
  local env=()
  case $2 in
    plain) ;;
    scale2) env=(QT_SCALE_FACTOR=2) ;;
    scale1.5) env=(QT_SCALE_FACTOR=1.5) ;;
    gnome) env=(XDG_CURRENT_DESKTOP=GNOME) ;;
    gnome-dark) env=(XDG_CURRENT_DESKTOP=GNOME GTK_THEME=Adwaita:dark) ;;
    xfce) env=(XDG_CURRENT_DESKTOP=XFCE) ;;
    kde) env=(XDG_CURRENT_DESKTOP=KDE) ;;
  esac
  env "${env[@]}" "$probe" --settle 300 --grab "$pictures/$1.$2.ppm" "$3" "$4" >/dev/null 2>>"$work/programs.log" ||
    { tail -n 20 "$work/programs.log" >&2; exit 1; }
}
same() { cmp -s "$pictures/$1.ppm" "$pictures/$2.ppm"; }
size() { sed -n 2p "$pictures/$1.ppm"; }

kvg_title="KVG3310/KVG3320 Calculator Tool"
failed=0
for setting in plain scale2 scale1.5 gnome gnome-dark xfce kde; do
  take kvgcalc "$setting" "$kvg_title" "$kvgcalc"
done
if [ -n "$reference" ]; then
  take reference plain "$kvg_title" "$reference"
  take reference scale2 "$kvg_title" "$reference"
  take reference scale1.5 "$kvg_title" "$reference"
fi
take bare plain "Bare reference window" "$bare"
take bare gnome-dark "Bare reference window" "$bare"

for setting in gnome gnome-dark xfce kde; do
  if same kvgcalc.plain "kvgcalc.$setting"; then
    echo "kvgcalc under $setting: the same pixels as with no desktop set ($(size kvgcalc.plain))"
  else
    echo "kvgcalc under $setting: differs from no desktop set ($(size "kvgcalc.$setting") against $(size kvgcalc.plain))"
    failed=1
  fi
done
if same bare.plain bare.gnome-dark; then
  echo "the bare window looks the same under gnome-dark: the desktop's theme was not in effect"
  failed=1
else
  echo "the bare window under gnome-dark differs from no desktop set, as a themed program should"
fi
if [ -n "$reference" ]; then
  for setting in plain scale2 scale1.5; do
    if same "reference.$setting" "kvgcalc.$setting"; then
      echo "$setting: the same pixels as $reference ($(size "kvgcalc.$setting"))"
    else
      echo "$setting: differs from $reference ($(size "kvgcalc.$setting") against $(size "reference.$setting"))"
      failed=1
    fi
  done
fi
exit $failed
