# Sourced by the bench scripts: a scratch folder $work, removed on exit, and
# start_private_display SCREEN, which starts a private Xvfb (it picks a free
# display number itself) and gives the programs started after it that display
# and an environment with no desktop's or scaling settings in it.
# start_weston_display SCREEN does the same with weston, headless, and its
# Xwayland: DISPLAY is Xwayland's, WAYLAND_DISPLAY weston's.
# gtk_theme_plugin names the file of Qt's GTK 3 theme.
work=$(mktemp -d)
xvfb_pid=""
cleanup() {
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT
gtk_theme_plugin="$(qtpaths6 --query QT_INSTALL_PLUGINS 2>/dev/null || echo /usr/lib/qt6/plugins)/platformthemes/libqgtk3.so"

clean_environment() {
  unset QT_QPA_PLATFORM QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR QT_DEBUG_PLUGINS \
    QT_QPA_PLATFORMTHEME XDG_CURRENT_DESKTOP DESKTOP_SESSION GTK_THEME WAYLAND_DISPLAY DISPLAY
  export XDG_RUNTIME_DIR="$work/runtime"
  mkdir -m 700 "$XDG_RUNTIME_DIR"
}

start_weston_display() {  # WIDTHxHEIGHT
  clean_environment
  weston --backend=headless-backend.so --socket=kvg-bench --width="${1%x*}" --height="${1#*x}" --use-pixman \
    --no-config --xwayland >"$work/weston.log" 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 200); do
    grep -q "xserver listening on display" "$work/weston.log" && break
    kill -0 "$xvfb_pid" 2>/dev/null || { cat "$work/weston.log" >&2; exit 1; }
    sleep 0.05
  done
  grep -q "xserver listening on display" "$work/weston.log" ||
    { echo "$(basename "$0"): weston did not start with Xwayland" >&2; exit 1; }
  export WAYLAND_DISPLAY=kvg-bench
  DISPLAY=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$work/weston.log" | head -n1)
  export DISPLAY
  # weston starts Xwayland for the first X client and ends it with the last;
  # one client kept connected keeps it up, as a desktop session's X programs do.
  xprop -root -spy >/dev/null 2>&1 &
  for _ in $(seq 100); do
    xprop -root >/dev/null 2>&1 && break
    sleep 0.05
  done
}

start_private_display() {  # WIDTHxHEIGHT
  Xvfb -displayfd 3 -screen 0 "${1}x24" -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
  xvfb_pid=$!
  for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || { cat "$work/xvfb.log" >&2; exit 1; }
    sleep 0.05
  done
  [ -s "$work/display" ] || { echo "$(basename "$0"): Xvfb did not start" >&2; exit 1; }
  clean_environment
  export DISPLAY=":$(head -n1 "$work/display")"
}
