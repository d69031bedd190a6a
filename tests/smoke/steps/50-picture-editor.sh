# The picture editor opens from the Tools menu on a new picture, steps through its commands
# with the position keys, shows the priority bars and each screen, takes its own screen back
# from the clipboard as the tracing image (converted under "Please Wait...") and hides it
# again, and closes (stepping and tracing change nothing, so no question comes).
press alt+t p
sleep 1
press Left Left Down Right Up
press b 2 3 1 b
press ctrl+c ctrl+v
sleep 1
expect_alive
press t
press ctrl+h
sleep 1
press Escape
press ctrl+F4
