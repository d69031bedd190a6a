#!/usr/bin/env bash
# Makes the manual's screenshots on a virtual X display: the Game Explorer on the demo game,
# and the help window that F1 opens over it. Usage:
#   scripts/make_help_screenshots.sh [BUILD_DIR] [GAME]
# The pictures go to data/help/images/ (explorer.png, help.png); commit them with the pages.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
game=${2:-data/demo}
out=data/help/images
[ -x "$build/bin/kestrane" ] || { echo "error: $build/bin/kestrane is not built" >&2; exit 1; }
[ -d "$game" ] || { echo "error: no game at $game" >&2; exit 1; }
for tool in xvfb-run import xdotool; do
  command -v "$tool" >/dev/null || { echo "error: needs $tool (xvfb, imagemagick, xdotool)" >&2; exit 1; }
done

# A private settings store: no splash or welcome pages, the window at the screen's corner
# (there is no window manager to place it), pictures selected in the explorer.
config=$(mktemp -d)
trap 'rm -rf "$config"' EXIT
mkdir -p "$config/Kestrane" "$out"
cat >"$config/Kestrane/Kestrane3.conf" <<CONF
[General]
SplashScreen=false
ShowWelcome=false
DefaultResourceType=1
Left=0
Top=0
Width=1100
Height=720
CONF
out_abs=$(realpath "$out")

XDG_CONFIG_HOME="$config" XDG_DATA_HOME="$config/share" xvfb-run -a -s "-screen 0 1100x720x24" \
  bash -c '
    "$1" "$2" & pid=$!
    sleep 4
    import -window root "$3/explorer.png"
    xdotool search --sync --onlyvisible --name "Kestrane" windowactivate --sync key F1
    sleep 3
    import -window root "$3/help.png"
    kill $pid' _ "$build/bin/kestrane" "$game" "$out_abs"
echo "wrote $out/explorer.png and $out/help.png"
