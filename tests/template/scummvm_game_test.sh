#!/usr/bin/env bash
# The template game in the free interpreter: a new game made by kestrane-cli, its scripts
# compiled again in place, starts in scummvm under a private X server; its first room shows the
# picture kestrane-cli renders, the right arrow key makes the ego walk, "L" opens the room's
# message window (a framed window over the room) and Return closes it again. Skipped (status
# 77) when scummvm or the X tools are missing.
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
# The game plays with its scripts compiled in place, as its maker compiles them.
for script in obj view game dialog main; do
  "$cli" compile "$work/game" "$work/game/src/$script.sc" >"$work/compile.log" 2>&1 \
    || { echo "FAIL: $script.sc does not compile in the new game"; cat "$work/compile.log"; exit 1; }
done
"$cli" render-pic "$work/game" 0 --format png -o "$work/pic.png"

# The interpreter runs a game it was told of with --add; the target it writes is the game's
# name, "sci-fanmade", with the detector's suffix.
"$scummvm" -c "$work/scummvm.ini" --add --path="$work/game" >"$work/add.log" 2>&1
target=$(grep -o '^\[sci-fanmade[^]]*\]' "$work/scummvm.ini" | tr -d '[]')
[ -n "$target" ] || { echo "FAIL: scummvm did not recognise the game"; cat "$work/add.log"; exit 1; }

# Pixels that differ between two images by more than the palettes' rounding (the same count
# is taken inside the X session below).
differ() { compare -metric AE -fuzz 12% "$1" "$2" null: 2>&1 || true; }

# One X session: start, wait until the room's picture is on the screen (the picture fills the
# screen below the 10-row status line; the ego and the status text cover a few hundred of its
# 60800 pixels), press Right, look again, press L and Return with a look after each, quit.
xvfb-run -a -s '-screen 0 640x480x24' bash -c '
  timeout -k 5 40 "$0" -c "$1/scummvm.ini" -e null --gfx-mode=surfacesdl --scale-factor=1 "$2" >"$1/run.log" 2>&1 &
  for try in $(seq 1 20); do
    sleep 1
    wid=$(xdotool search --onlyvisible --name "SCI" | tail -1)
    [ -n "$wid" ] || continue
    import -window "$wid" "$1/room.png" 2>/dev/null || continue
    convert "$1/room.png" -crop 320x190+0+10 +repage "$1/room-pic.png"
    drawn=$(compare -metric AE -fuzz 12% "$1/room-pic.png" "$1/pic.png" null: 2>&1 || true)
    [ "$drawn" -lt 1500 ] && break
  done
  echo "picture pixels that differ from render-pic: ${drawn:-none}" >"$1/drawn.txt"
  xdotool key --window "$wid" Right
  sleep 0.7
  xdotool key --window "$wid" space
  sleep 0.5
  import -window "$wid" "$1/walked.png"
  xdotool key --window "$wid" l
  sleep 1
  import -window "$wid" "$1/look.png"
  xdotool key --window "$wid" Return
  sleep 1
  import -window "$wid" "$1/back.png"
  xdotool key --window "$wid" Escape
  wait' "$scummvm" "$work" "$target" || true

cat "$work/drawn.txt" 2>/dev/null
grep -q "render-pic: [0-9]" "$work/drawn.txt" 2>/dev/null || { echo "FAIL: no screenshot of the game window"; tail -5 "$work/run.log"; exit 1; }
drawn=$(grep -o "[0-9]*$" "$work/drawn.txt")
[ "$drawn" -lt 1500 ] || { echo "FAIL: the room's picture is not the one kestrane-cli renders"; exit 1; }

[ -s "$work/walked.png" ] || { echo "FAIL: no screenshot after the arrow key"; exit 1; }
moved=$(differ "$work/room.png" "$work/walked.png")
echo "pixels changed by walking: $moved"
[ "$moved" -gt 20 ] || { echo "FAIL: the ego did not move on the arrow key"; exit 1; }
[ "$moved" -lt 3000 ] || { echo "FAIL: more than the ego changed on the arrow key"; exit 1; }

# The message window: the pixels L changed make a box whose top row and left column are the
# window's dark frame and whose inside is mostly the white background behind the text.
[ -s "$work/look.png" ] && [ -s "$work/back.png" ] || { echo "FAIL: no screenshot after L or Return"; exit 1; }
covered=$(differ "$work/walked.png" "$work/look.png")
echo "pixels changed by L: $covered"
[ "$covered" -gt 1000 ] || { echo "FAIL: no message window on L"; exit 1; }
compare -fuzz 12% "$work/walked.png" "$work/look.png" -compose src -highlight-color white \
  -lowlight-color black "$work/look-diff.png" 2>/dev/null || true
box=$(convert "$work/look-diff.png" -format '%@' info:)
convert "$work/look.png" -crop "$box" +repage "$work/window.png"
mean() { convert "$work/window.png" "$@" -format '%[fx:mean]' info:; }
top=$(mean -crop x1+0+0 +repage)
left=$(mean -crop 1x+0+0 +repage)
inside=$(mean -shave 4x4)
echo "window $box: brightness of the top row $top, left column $left, inside $inside"
awk -v t="$top" -v l="$left" 'BEGIN { exit !(t < 0.2 && l < 0.2) }' || { echo "FAIL: the changed area has no frame"; exit 1; }
awk -v i="$inside" 'BEGIN { exit !(i > 0.6) }' || { echo "FAIL: the window is not a light text window"; exit 1; }
restored=$(differ "$work/walked.png" "$work/back.png")
echo "pixels that differ from the room after Return: $restored"
[ "$restored" -lt 30 ] || { echo "FAIL: the room did not come back after the window closed"; exit 1; }
echo "PASS"
