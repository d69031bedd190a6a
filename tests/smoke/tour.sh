#!/usr/bin/env bash
# The smoke tour: starts the real kestrane on real games under an X server and plays a user at
# the keyboard through every menu, explorer command and preview. It fails when the program dies,
# hangs, or prints a sanitizer report.
#
#   tests/smoke/tour.sh KESTRANE MAKE_TOUR_GAME
#
# Runs itself under xvfb-run when no display is set. Each file in steps/ is one part of the
# tour, run in name order on every game; an editor adds its own file there. A step file uses:
#   press KEY...      keys as xdotool names them, one after another
#   click X Y         a click at a point of the main window (1200 x 760)
#   shown TITLE       waits until a window whose title holds TITLE is shown
#   open_window TITLE KEY... presses the keys until such a window comes up (three tries)
#   gone TITLE        waits until no such window is shown
#   expect_alive      fails the tour at once when the program has gone
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
kestrane=$(realpath "$1")
make_game=$(realpath "$2")

if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x800x24" "$0" "$@"
fi

work=$(mktemp -d)
wm=""
trap 'rm -rf "$work"; [ -z "$wm" ] || kill "$wm" 2>/dev/null' EXIT
# A window manager gives the keyboard to each new window and back to the main window when a
# dialog closes, as on a desktop; without one keys go astray after a menu.
if command -v openbox >/dev/null; then
  openbox --config-file /dev/null >/dev/null 2>&1 &
  wm=$!
  sleep 1
fi
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/share" XDG_CACHE_HOME="$work/cache"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}" UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1}"

log=""
pid=""
fail() {
  echo "smoke tour: $*" >&2
  # What the screen showed, for whoever looks into it.
  import -window root "${TMPDIR:-/tmp}/kestrane-tour-failure.png" 2>/dev/null &&
    echo "smoke tour: the screen is in ${TMPDIR:-/tmp}/kestrane-tour-failure.png" >&2
  [ -n "$log" ] && tail -40 "$log" >&2
  [ -n "$pid" ] && kill "$pid" 2>/dev/null
  exit 1
}
expect_alive() { kill -0 "$pid" 2>/dev/null || fail "kestrane died during step $step"; }
press() {
  for key in "$@"; do
    xdotool key --clearmodifiers "$key"
    sleep 0.15
  done
  expect_alive
}
# Without a window manager a new window does not take the keyboard by itself: once it is shown,
# the tour gives it the focus, as a desktop would.
appears() {  # TITLE TENTHS
  local id
  for _ in $(seq 1 "$2"); do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | tail -1) || true
    if [ -n "$id" ]; then
      sleep 0.2
      xdotool windowfocus --sync "$id" 2>/dev/null || true
      return 0
    fi
    expect_alive
    sleep 0.1
  done
  return 1
}
shown() { appears "$1" 100 || fail "no window \"$1\" came up in step $step"; }
# A key can be lost while the menu bar still holds the keyboard from an earlier menu: the keys
# are pressed again from a clean state when nothing came up.
open_window() {
  local title=$1
  shift
  for _ in 1 2 3; do
    press Escape
    focus_main
    press "$@"
    appears "$title" 80 && return 0
  done
  fail "no window \"$title\" came up in step $step"
}
# Without a window manager nothing gives the focus back when a dialog closes: the tour does.
focus_main() { xdotool windowfocus --sync "$window" 2>/dev/null || true; }
gone() {
  for _ in $(seq 1 100); do
    xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 || { focus_main; return 0; }
    expect_alive
    sleep 0.1
  done
  fail "the window \"$1\" stayed in step $step"
}
click() {
  xdotool mousemove --window "$window" "$1" "$2" click 1
  sleep 0.3
  expect_alive
}

tour() {  # GAME_FOLDER NAME
  log="$work/$2.log"
  "$kestrane" -geometry 1200x760+0+0 "$1" >"$log" 2>&1 &
  pid=$!
  window=""
  for _ in $(seq 1 200); do
    window=$(xdotool search --onlyvisible --name "^Kestrane 3\.\+" 2>/dev/null | head -1) && [ -n "$window" ] && break
    expect_alive
    sleep 0.1
  done
  [ -n "$window" ] || fail "no main window for $2"
  sleep 1
  for step in "$here"/steps/*.sh; do
    echo "  $2: $(basename "$step")"
    focus_main
    # shellcheck source=/dev/null
    source "$step"
    expect_alive
  done
  # Leave as a user does: Exit (the last item of File), and the program must end by itself.
  step=exit
  focus_main
  press alt+f
  xdotool key --clearmodifiers Up Return
  for _ in $(seq 1 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$pid" 2>/dev/null; then fail "kestrane did not exit on $2"; fi
  wait "$pid" || fail "kestrane exited with status $? on $2"
  if grep -E "AddressSanitizer|LeakSanitizer|runtime error:|Segmentation fault" "$log" >/dev/null; then
    fail "a sanitizer report on $2"
  fi
  pid=""
}

# The bundled demo game (copied: the tour writes into the game) and a generated one of a few
# hundred resources, some of them damaged.
cp -r "$here/../../data/demo" "$work/demo"
"$make_game" "$here/../../data/samples" "$work/generated"
tour "$work/demo" demo
tour "$work/generated" generated
echo "smoke tour: passed"
