#!/usr/bin/env bash
# The template game in the free interpreter: a new game made by kestrane-cli starts in scummvm
# under a private X server, its first room shows the picture kestrane-cli renders, and the
# right arrow key makes the ego walk. Skipped (status 77) when scummvm or the X tools are
# missing.
# usage: scummvm_game_test.sh KESTRANE_CLI
set -euo pipefail
cli=$1
scummvm=$(command -v scummvm || echo /usr/games/scummvm)
for tool in "$scummvm" xvfb-run xdotool import compare; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIP: $tool is not installed (scripts/install-deps.sh installs scummvm and the X tools)"
    exit 77
  fi
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/xdg"
export XDG_RUNTIME_DIR=$work/xdg
"$cli" new-game "$work/game" >/dev/null 2>&1
"$cli" render-pic "$work/game" 0 --format png -o "$work/pic.png"

# The interpreter runs a game it was told of with --add; the target it writes is the game's
# name, "sci-fanmade", with the detector's suffix.
"$scummvm" -c "$work/scummvm.ini" --add --path="$work/game" >"$work/add.log" 2>&1
target=$(grep -o '^\[sci-fanmade[^]]*\]' "$work/scummvm.ini" | tr -d '[]')
[ -n "$target" ] || { echo "FAIL: scummvm did not recognise the game"; cat "$work/add.log"; exit 1; }

# One X session: start, wait for the room, look, press Right, look again, quit.
xvfb-run -a -s '-screen 0 640x480x24' bash -c '
  timeout -k 5 30 "$0" -c "$1/scummvm.ini" -e null --gfx-mode=surfacesdl --scale-factor=1 "$2" >"$1/run.log" 2>&1 &
  sleep 6
  wid=$(xdotool search --onlyvisible --name "SCI" | tail -1)
  import -window "$wid" "$1/room.png"
  xdotool key --window "$wid" Right
  sleep 0.7
  xdotool key --window "$wid" space
  sleep 0.5
  import -window "$wid" "$1/walked.png"
  xdotool key --window "$wid" Escape
  wait' "$scummvm" "$work" "$target" || true

for shot in room walked; do
  [ -s "$work/$shot.png" ] || { echo "FAIL: no screenshot of the game window ($shot)"; cat "$work/run.log"; exit 1; }
done

# Pixels that differ between two images by more than the palettes' rounding.
differ() { compare -metric AE -fuzz 12% "$1" "$2" null: 2>&1 || true; }

# The picture fills the screen below the 10-row status line; the ego and the status text cover
# a few hundred of its 60800 pixels.
convert "$work/room.png" -crop 320x190+0+10 +repage "$work/room-pic.png"
drawn=$(differ "$work/room-pic.png" "$work/pic.png")
echo "picture pixels that differ from render-pic: $drawn"
[ "$drawn" -lt 1500 ] || { echo "FAIL: the room's picture is not the one kestrane-cli renders"; exit 1; }

moved=$(differ "$work/room.png" "$work/walked.png")
echo "pixels changed by walking: $moved"
[ "$moved" -gt 20 ] || { echo "FAIL: the ego did not move on the arrow key"; exit 1; }
[ "$moved" -lt 3000 ] || { echo "FAIL: more than the ego changed on the arrow key"; exit 1; }
echo "PASS"
