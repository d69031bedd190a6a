#!/usr/bin/env bash
# The manual's pictures of the editors and of the tutorial, taken on a virtual X display
# (xvfb-run) so that they come out the same from any clean build. Each scene starts kestrane with
# private settings (a 1200 x 760 main window filling the screen, no window manager) and plays a
# user with the mouse and keys. The editor scenes work on a new game made from the template; the
# tutorial scene walks the tutorial itself, from File > New Game to the room running in scummvm
# (that last picture is left out when scummvm is not installed). Usage:
#   scripts/help_editor_screenshots.sh [BUILD_DIR]
# Called by scripts/make_help_screenshots.sh; the pictures go to data/help/images/ and
# data/help/tutorial/. KESTRANE_SCENES="scene_view scene_font" takes only the scenes named.
set -euo pipefail

# ---- inside the X display: the user's hands

# Keys go to the window under the mouse (there is no window manager to give the focus).
key() {
  for k in "$@"; do
    xdotool key --clearmodifiers "$k"
    sleep 0.3
  done
}
type_text() { xdotool type --delay 40 "$1"; sleep 0.3; }
click() { xdotool mousemove "$1" "$2" click "${3:-1}"; sleep 0.4; }
double_click() { xdotool mousemove "$1" "$2" click --repeat 2 --delay 100 1; sleep 2; }
# Selects the whole text of the field at X Y and types TEXT over it.
fill_field() { xdotool mousemove "$1" "$2" click 1; key ctrl+a; type_text "$3"; }
drag() {
  xdotool mousemove "$1" "$2" mousedown 1
  sleep 0.2
  xdotool mousemove "$3" "$4"
  sleep 0.2
  xdotool mouseup 1
  sleep 0.3
}
shot() { sleep 0.8; import -window root "$out/$1"; }

# ---- the editor scenes (on a new game from the template)

# The explorer lists one resource type; a double click on a row (0 the first) opens its
# editor.
open_resource() { double_click 170 $((212 + 18 * ${1:-0})); }
# An editor window opens at the top left of the main window's work space; a double click on
# its title bar maximises it.
maximise() { xdotool mousemove 100 77 click --repeat 2 --delay 100 1; sleep 0.5; }

scene_picture() {
  open_resource
  maximise
  xdotool mousemove 520 330  # the mouse over the canvas fills the status line
  shot picedit.png
  key ctrl+h
  shot picedit_history.png
}
scene_view() {
  open_resource
  maximise
  xdotool mousemove 700 450
  key ctrl+i ctrl+i ctrl+i
  shot viewedit.png
}
scene_font() {
  open_resource
  maximise
  xdotool mousemove 700 450
  key A ctrl+i ctrl+i ctrl+i ctrl+i
  shot fontedit.png
}
scene_script() {
  open_resource 2            # script 0 (main), below dialog and game: its source src/main.sc
  maximise
  xdotool mousemove 700 400
  key F8
  sleep 2
  shot scriptedit.png
  click 24 85                # New room script
  fill_field 506 215 2
  shot newroom.png
}

# ---- the tutorial, as its pages tell it (no game open at the start)

# The editors are maximised (the first by a double click on its title bar, the others open so).
picture_point() { echo $((280 + 2 * $1)) $((203 + 2 * $2)); }
cel_point() { echo $((107 + 8 * $1 + 4)) $((205 + 8 * $2 + 4)); }
pic_colour() {  # SCREEN_BUTTON_X CELL_X CELL_Y: a colour of the Select Colour dialog
  click "$1" 663
  sleep 0.5
  click "$2" "$3"
  click 60 635               # Set Colour
}
pic_line() {                 # X Y X Y ...: one line through the points, ended by a right click
  while [ $# -gt 0 ]; do
    click $(picture_point "$1" "$2")
    shift 2
  done
  xdotool click 3
}
save_to_game() {             # NUMBER: File > Save To Game, the number in the Add Resource dialog
  click 36 8
  click 92 229
  sleep 0.5
  fill_field 790 454 "$1"
}

scene_tutorial() {
  # 1. File > New Game from the template.
  click 20 8
  click 66 29
  fill_field 630 337 "My Quest"
  fill_field 590 365 "$game_parent/myquest"
  shot new_game.png
  click 607 393              # Create Game
  sleep 0.5
  click 702 359              # Yes, make the folder
  sleep 2
  # 2. Tools > Picture Editor: walls, fills, a control line; Save To Game as picture 2.
  click 171 8
  click 221 51
  sleep 1
  maximise
  click 62 127               # Line
  pic_colour 579 18 350      # visual: black
  pic_line 80 40 240 40 240 120 80 120 80 40
  pic_line 80 120 0 189
  pic_line 240 120 319 189
  pic_line 80 40 0 0
  pic_line 240 40 319 0
  click 248 127              # Fill
  pic_colour 579 114 350     # brown floor
  click $(picture_point 160 160)
  pic_colour 579 66 366      # light cyan back wall
  click $(picture_point 160 80)
  pic_colour 579 130 350     # light grey side walls
  click $(picture_point 20 95)
  click $(picture_point 300 95)
  pic_colour 579 18 366      # dark grey ceiling
  click $(picture_point 160 10)
  xdotool click 3
  pic_colour 803 383 595     # control: white
  click 579 663              # visual: Turn Off
  sleep 0.5
  click 146 635
  click 62 127               # Line
  pic_line 80 120 240 120
  click 595 688              # show the control screen
  shot control.png
  click 423 688              # back to the visual screen
  save_to_game 2
  shot save_picture.png
  click 748 502              # OK
  shot picture.png
  # 3. Tools > View Editor: a lamp 16 x 32; Save To Game as view 5.
  click 345 8
  click 400 29
  sleep 1
  xdotool mousemove 700 500
  key ctrl+i ctrl+i ctrl+i ctrl+i ctrl+i
  fill_field 590 110 32
  key Return
  click 38 443               # yellow
  click 73 165               # Filled Rectangle
  drag $(cel_point 3 2) $(cel_point 13 11)
  click 12 405               # black
  drag $(cel_point 7 11) $(cel_point 9 29)
  drag $(cel_point 4 28) $(cel_point 12 31)
  click 51 405               # the transparent colour
  click 73 144               # Fill
  click $(cel_point 1 31)
  shot view.png
  save_to_game 5
  click 748 502
  # 4. Tools > Script Editor, New Room Script for room 2 that uses view.sc too.
  click 491 8
  click 540 161
  sleep 1.5
  click 20 85                # New room script
  fill_field 506 215 2
  click 587 289              # tick "view"
  shot new_room.png
  click 705 462              # OK
  sleep 1
  # 5. main.sc: a global for the cast, and the game starts in room 2.
  click 36 8
  click 92 163               # File > Open
  sleep 1.5
  type_text main.sc          # the Open dialog starts in src, its file name field takes the keys
  key Return
  sleep 1.5
  click 700 400
  key ctrl+Home
  for _ in $(seq 14); do xdotool key Down; done
  key End Return             # after line 15, gPreviousRoomNumber
  type_text gCast
  for _ in $(seq 26); do xdotool key Down; done
  key Home shift+End         # line 42, (self:newRoom(room))
  type_text "(= gCast cast)"
  key Return
  type_text "(self:newRoom(ScriptID(2 0)))"
  key F8
  sleep 2
  shot main.png
  # 6. rm002.sc: a description, the lamp, and the lamp put into the cast; F8.
  click 301 117
  click 700 400
  key ctrl+Home
  for _ in $(seq 17); do xdotool key Down; done
  key End Return
  type_text 'description "My first room. A lamp stands in the corner."'
  for _ in $(seq 16); do xdotool key Down; done
  key End Return
  type_text '(send gCast:add(lamp))'
  key ctrl+End Return
  type_text '(instance lamp of Prop'
  key Return
  type_text '	(properties x 250 y 150 view 5)'
  key Return
  type_text ')'
  key Return F8
  sleep 2
  shot room_script.png
  # 7. F9: compile and run; L shows the room's description.
  if command -v scummvm >/dev/null || [ -x /usr/games/scummvm ]; then
    key F9
    sleep 8
    xdotool mousemove 600 500
    key l
    sleep 1
    shot running.png
    key Return Escape
  fi
}

if [ "${1:-}" = --scene ]; then
  shift
  kestrane=$1 game=$2 out=$3 game_parent=$4 scene=$5
  PATH=$PATH:/usr/games "$kestrane" $game &
  pid=$!
  xdotool search --sync --onlyvisible --name Kestrane >/dev/null
  sleep 3
  xdotool mousemove 600 400
  "$scene"
  sleep 1
  kill $pid
  exit 0
fi

# ---- running the scenes

cd "$(dirname "$0")/.."
build=$(realpath "${1:-build}")
for tool in xvfb-run xdotool import; do
  command -v "$tool" >/dev/null || { echo "error: needs $tool (xvfb, xdotool, imagemagick)" >&2; exit 1; }
done
[ -x "$build/bin/kestrane" ] && [ -x "$build/bin/kestrane-cli" ] ||
  { echo "error: $build/bin/kestrane and kestrane-cli are not built" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build/bin/kestrane-cli" new-game "$work/game" --name "My Quest" >/dev/null 2>&1

# scene OUT_FOLDER TYPE GAME FUNCTION: FUNCTION played on GAME (none when empty) with the
# explorer showing resource type TYPE.
scene() {
  local folder=$1 type=$2 game=$3 function=$4
  # KESTRANE_SCENES="scene_view ..." takes only those pictures again.
  [[ -z ${KESTRANE_SCENES:-} || " $KESTRANE_SCENES " == *" $function "* ]] || return 0
  rm -rf "$work/config" "$work/tutorial"
  mkdir -p "$work/config/Kestrane" "$work/tutorial"
  cat >"$work/config/Kestrane/Kestrane3.conf" <<CONF
[General]
SplashScreen=false
ShowWelcome=false
DefaultResourceType=$type
Left=0
Top=0
Width=1200
Height=760
CONF
  HOME="$work" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/config/share" \
    xvfb-run -a -s "-screen 0 1200x760x24" "$0" --scene "$build/bin/kestrane" "$game" "$(realpath "$folder")" \
    "$work/tutorial" "$function"
  echo "$function: pictures in $folder"
}

scene data/help/images 1 "$work/game" scene_picture
scene data/help/images 0 "$work/game" scene_view
scene data/help/images 7 "$work/game" scene_font
scene data/help/images 2 "$work/game" scene_script
scene data/help/tutorial 1 "" scene_tutorial
