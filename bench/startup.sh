#!/usr/bin/env bash
# Start-up of kvgcalc against the bare reference window, side by side.
#
#   bench/startup.sh [-g] [-k] [-w] [-n RUNS] [-b BUILD_DIR] [-o RAW_FILE]
#   bench/startup.sh [-g] [-w] -c PROFILE_DIR [-b BUILD_DIR]
#
# Under a private Xvfb, launches each program RUNS times (default 20),
# interleaved and alternating which goes first, after one discarded warm-up
# of each. For every launch kvg_startup_probe records the wall time from
# exec until the window is mapped, until its whole area has been drawn into,
# and the peak resident memory (VmHWM) just before the program is ended.
# Prints min, median and max of each, and the ratios of the medians.
# With -c, launches each once under callgrind instead, keeps the profiles in
# PROFILE_DIR and prints the instructions each ran until it was painted.
# -g: a GNOME desktop's settings (XDG_CURRENT_DESKTOP=GNOME), under which Qt
#     loads the GTK 3 theme plugin (package qt6-gtk-platformtheme).
# -k: a cold page cache: every file either program opens is dropped from the
#     cache (vmtouch -e) before each launch; RUNS defaults to 5.
# -w: a Wayland session: weston headless with Xwayland instead of Xvfb.
#     kvgcalc picks X11 there itself; the bare window is given it too.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
runs=20
runs_given=""
build="$root/build"
raw=""
profiles=""
gnome=""
cold=""
wayland=""
while getopts "n:b:o:c:gkwh" opt; do
  case $opt in
    g) gnome=1 ;;
    w) wayland=1 ;;
    k) cold=1; [ "$runs_given" ] || runs=5 ;;
    n) runs=$OPTARG; runs_given=1 ;;
    b) build=$(cd "$OPTARG" && pwd) ;;
    o) raw=$OPTARG ;;
    c) profiles=$OPTARG ;;
    *) sed -n '2,20s/^# \{0,1\}//p' "$0"; exit 2 ;;
  esac
done
[[ $runs =~ ^[1-9][0-9]*$ ]] || { echo "startup.sh: -n takes a positive count" >&2; exit 2; }

kvgcalc="$build/window/kvgcalc"
bare="$build/bench/kvg_bare_window"
probe="$build/bench/kvg_startup_probe"
missing=()
if [ -n "$wayland" ]; then
  command -v weston >/dev/null || missing+=("weston (Debian package weston)")
  command -v Xwayland >/dev/null || missing+=("Xwayland (Debian package xwayland)")
else
  command -v Xvfb >/dev/null || missing+=("the Xvfb server (Debian package xvfb)")
fi
[ -z "$profiles" ] || command -v valgrind >/dev/null || missing+=("valgrind (Debian package valgrind)")
if [ -n "$cold" ]; then
  command -v vmtouch >/dev/null || missing+=("vmtouch (Debian package vmtouch)")
  command -v strace >/dev/null || missing+=("strace (Debian package strace)")
fi
# shellcheck source=bench/private_display.sh
. "$root/bench/private_display.sh"
if [ -n "$gnome" ]; then
  [ -e "$gtk_theme_plugin" ] || missing+=("the GTK 3 theme plugin $gtk_theme_plugin (Debian package qt6-gtk-platformtheme)")
fi
for program in "$kvgcalc" "$bare" "$probe"; do
  [ -x "$program" ] || missing+=("$program")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "startup.sh: missing:" >&2
  printf '  %s\n' "${missing[@]}" >&2
  echo "Run 'make test' first: it installs tools/debian-packages.txt (xvfb, valgrind and" >&2
  echo "libxcb-damage0-dev among them) and builds into build/; or give another build tree with -b." >&2
  exit 1
fi

settings="no desktop set"
if [ -n "$wayland" ]; then
  start_weston_display 1280x1024
  settings="weston with Xwayland, both programs on X11"
else
  start_private_display 1280x1024
fi

painted_target=1.03 rss_target=1.05
[ -z "$cold" ] || painted_target=1.05
[ -z "$wayland" ] || painted_target=1.05
if [ -n "$gnome" ]; then
  painted_target=0.60 rss_target=0.80
  export XDG_CURRENT_DESKTOP=GNOME
  settings="XDG_CURRENT_DESKTOP=GNOME, GTK 3 theme plugin installed"
fi

kvg_title="KVG3310/KVG3320 Calculator Tool"
bare_title="Bare reference window"
# Under Wayland the bare window would take Qt's Wayland platform, which the
# probe cannot see; it gets X11, as kvgcalc chooses itself.
bare_env=()
[ -z "$wayland" ] || bare_env=(QT_QPA_PLATFORM=xcb)
measure() {  # NAME -> appends "map painted vmhwm" to $work/NAME
  local name=$1 title=$bare_title program=$bare
  [ "$name" = bare ] || { title=$kvg_title; program=$kvgcalc; }
  if [ "$name" = bare ]; then
    env "${bare_env[@]}" "$probe" "$title" "$program" >>"$work/$name" 2>>"$work/programs.log" ||
      { tail -n 20 "$work/programs.log" >&2; return 1; }
  else
    "$probe" "$title" "$program" >>"$work/$name" 2>>"$work/programs.log" ||
      { tail -n 20 "$work/programs.log" >&2; return 1; }
  fi
}

if [ -n "$profiles" ]; then
  mkdir -p "$profiles"
  profiles=$(cd "$profiles" && pwd)
  count() {  # NAME TITLE PROGRAM -> instructions until painted
    rm -f "$profiles/$1".*.cg
    local env=()
    [ "$1" != bare ] || env=("${bare_env[@]}")
    env "${env[@]}" "$probe" --settle 0 --timeout 300000 "$2" "$(command -v valgrind)" --tool=callgrind \
      --callgrind-out-file="$profiles/$1.%p.cg" "$3" >/dev/null 2>>"$work/programs.log"
    # A helper forked by the toolkit leaves a file that repeats its parent's
    # counts up to the fork; the program's own file is the largest.
    grep -h '^totals:' "$profiles/$1".*.cg | cut -d' ' -f2 | sort -n | tail -n1
  }
  # A first GTK start leaves files behind that later ones use; count later ones.
  measure kvgcalc && measure bare
  kvg_ir=$(count kvgcalc "$kvg_title" "$kvgcalc")
  bare_ir=$(count bare "$bare_title" "$bare")
  echo "instructions from exec until the window is painted, counted by callgrind ($settings; profiles in $profiles):"
  printf '  %-10s %12s\n  %-10s %12s\n' kvgcalc "$kvg_ir" bare "$bare_ir"
  awk -v a="$kvg_ir" -v b="$bare_ir" 'BEGIN { printf "  ratio kvgcalc / bare: %.3f\n", a / b }'
  exit 0
fi

evict() { :; }
if [ -n "$cold" ]; then
  # Every file either program opens on its way to a painted window, found by
  # tracing one launch of each.
  for name in kvgcalc bare; do
    program=$bare title=$bare_title env=("${bare_env[@]}")
    [ "$name" = bare ] || { program=$kvgcalc; title=$kvg_title; env=(); }
    env "${env[@]}" "$probe" "$title" "$(command -v strace)" -f -qq -e trace=open,openat,execve -o "$work/opened.$name" \
      "$program" >/dev/null 2>>"$work/programs.log"
  done
  sed -n 's/^[0-9]* *[a-z]*([^"]*"\([^"]*\)".* = [0-9][0-9]*$/\1/p' "$work"/opened.* | sort -u |
    while read -r file; do [ -f "$file" ] && echo "$file"; done >"$work/files"
  mapfile -t opened <"$work/files"
  echo "cold page cache: ${#opened[@]} files dropped before each launch"
  evict() { vmtouch -q -e "${opened[@]}"; }
fi

measure kvgcalc && measure bare
: >"$work/kvgcalc"
: >"$work/bare"
for i in $(seq "$runs"); do
  if ((i % 2)); then evict; measure kvgcalc; evict; measure bare; else evict; measure bare; evict; measure kvgcalc; fi
done

[ -z "$raw" ] || paste -d' ' "$work/kvgcalc" "$work/bare" >"$raw"

stats() {  # FILE COLUMN -> "min median max"
  cut -d' ' -f"$2" "$1" | sort -g | awk '{ v[NR] = $1 }
    END { m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
          printf "%s %s %s\n", v[1], m, v[NR] }'
}

echo "kvgcalc against the bare reference window on $DISPLAY, interleaved, launches of each: $runs"
echo "($settings${cold:+, cold page cache})"
echo "($(nproc) CPUs, load average $(cut -d' ' -f1-3 /proc/loadavg))"
printf '\n%-28s %10s %10s %10s\n' "" min median max
declare -A median
for column in 1 2 3; do
  case $column in
    1) what="mapped (ms)" ;;
    2) what="painted (ms)" ;;
    3) what="peak RSS (kB)" ;;
  esac
  for name in kvgcalc bare; do
    read -r lo mid hi < <(stats "$work/$name" "$column")
    median[$name.$column]=$mid
    printf '%-28s %10s %10s %10s\n' "$name, $what" "$lo" "$mid" "$hi"
  done
done
echo
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3f", a / b }'; }
echo "ratio of medians, kvgcalc / bare:"
echo "  mapped         $(ratio "${median[kvgcalc.1]}" "${median[bare.1]}")"
echo "  painted        $(ratio "${median[kvgcalc.2]}" "${median[bare.2]}")   (target <= $painted_target)"
echo "  peak RSS       $(ratio "${median[kvgcalc.3]}" "${median[bare.3]}")   (target <= $rss_target)"
# Each round launches both back to back, so its own ratio cancels slow swings in load.
paired() {  # COLUMN -> median of the rounds' ratios
  paste -d' ' "$work/kvgcalc" "$work/bare" | awk -v c="$1" '{ print $c / $(c + 3) }' | sort -g |
    awk '{ v[NR] = $1 } END { printf "%.3f", NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
echo "median of the rounds' own ratios:"
echo "  painted        $(paired 2)"
echo "  peak RSS       $(paired 3)"
