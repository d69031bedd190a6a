# Every preview: the type tree from its first type, and in each type every row in turn (Down),
# so each resource is decoded and shown; Tab moves from the tree to the list and back.
click 60 199
for type in $(seq 1 11); do
  press Tab
  xdotool key --delay 30 --repeat 130 Down
  expect_alive
  press shift+Tab Down
done
