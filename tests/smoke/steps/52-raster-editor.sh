# The raster editor opens from the Tools menu on a new view, a new font and a new cursor. The
# view plays its loop in the animator (closed by Escape) and exports its cels through the real
# file chooser (a name typed in; the file must then exist); made a VGA view by New, it opens the
# palette editor (Cancel by Escape). It then gets a loop and a cel by their keys and steps
# between them, then closes by the File menu's last-but-two item, Close View Editor, without
# saving (the question is answered No); the font steps
# through its characters, shows its table (Ctrl+T, closed by Escape) and the font tester (a
# line typed, closed by Escape); the cursor closes as it came. The Tools menu opens on "&View
# Editor" (Return opens it; V would move on to "&Vocab Editor").
press alt+t Return
sleep 1
open_window "View Animator" alt+c a
press Escape
gone "View Animator"
cels="$work/cels-$(basename "$1").png"
rm -f "$cels"
open_window "Export Cels To Windows Bitmap" alt+c x
press Return
shown "^Export Cels$"
xdotool type --delay 20 "$cels"
press Return
gone "Export Cels"
[ -s "$cels" ] || fail "the cel export wrote no $cels in step $step"
press alt+f n v
sleep 1
open_window "Palette Editor" alt+c p
press Escape
gone "Palette Editor"
press l c Left Up Down
press alt+f Up Up Up Return
shown "Kestrane 3.+ Message"
press n
gone "Kestrane 3.+ Message"
sleep 1
press alt+t f
sleep 1
press Right Right Left
press ctrl+t
sleep 1
press Escape
sleep 1
open_window "Font Tester" alt+n t
xdotool type --delay 30 "Kestrane"
press Escape
gone "Font Tester"
press ctrl+F4
sleep 1
press alt+t c
sleep 1
press ctrl+F4
expect_alive
