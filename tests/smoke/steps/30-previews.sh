# Every preview: the type tree from its first type, and in each type every row in turn (Down,
# then End for the last rows, where the generated game keeps its damaged resources), so each
# resource is decoded and shown; Tab moves from the tree to the list and back.
click 60 199
for type in $(seq 1 11); do
  press Tab
  xdotool key --delay 30 --repeat 130 Down
  press End
  expect_alive
  press shift+Tab Down
done
# The scripts again in the Disassembly tab of the script preview (the third type; Alt+A while
# the list has the keyboard), then back to the first tab (Alt+U).
click 60 199
press Down Down Tab alt+a
xdotool key --delay 30 --repeat 20 Down
press End
expect_alive
press alt+u
