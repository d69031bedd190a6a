# The picture editor opens from the Tools menu on a new picture, steps through its commands
# with the position keys, shows the priority bars and each screen, and closes (stepping
# changes nothing, so no question comes).
press alt+t p
sleep 1
press Left Left Down Right Up
press b 2 3 1 b
press ctrl+h
sleep 1
press Escape
press ctrl+F4
