#!/usr/bin/env bash
# Makes the README picture: the Game Explorer on the demo game, previewing a picture, on a
# virtual X display. Usage: tools/make_screenshot.sh [BUILD_DIR] [OUTPUT.png] [GAME] [KEY]
# KEY, when given, is typed into the main window (with xdotool) before the picture is taken:
# F1 shows the help window over it.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
out=${2:-docs/explorer.png}
game=${3:-data/demo}
key=${4:-}
[ -x "$build/bin/kestrane" ] || { echo "error: $build/bin/kestrane is not built" >&2; exit 1; }
[ -d "$game" ] || { echo "error: no game at $game" >&2; exit 1; }
command -v xvfb-run >/dev/null && command -v import >/dev/null ||
  { echo "error: needs xvfb-run (xvfb) and import (imagemagick)" >&2; exit 1; }

# A private settings store: no splash or welcome pages, a 1200 x 760 window filling the virtual
# screen (there is no window manager to place or frame it), pictures selected.
config=$(mktemp -d)
trap 'rm -rf "$config"' EXIT
mkdir -p "$config/Kestrane"
cat >"$config/Kestrane/Kestrane3.conf" <<CONF
[General]
SplashScreen=false
ShowWelcome=false
DefaultResourceType=1
Left=0
Top=0
Width=1200
Height=760
CONF
mkdir -p "$(dirname "$out")"
out_abs=$(realpath "$out")

XDG_CONFIG_HOME="$config" XDG_DATA_HOME="$config/share" xvfb-run -a -s "-screen 0 1200x760x24" \
  bash -c '"$1" "$2" & pid=$!; sleep 4
    if [ -n "$4" ]; then xdotool search --sync --onlyvisible --name Kestrane windowfocus --sync key "$4"; sleep 3; fi
    import -window root "$3"; kill $pid' _ \
  "$build/bin/kestrane" "$game" "$out_abs" "$key"
echo "wrote $out"
