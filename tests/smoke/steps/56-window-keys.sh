# Two editors open at once: the text editor, then the view editor, given a loop by its key so
# that it has unsaved changes. The Window menu tiles them both ways; Ctrl+F4 closes the view
# editor through its save question: Escape (Cancel) keeps it open, a second Ctrl+F4 answered No
# closes it (the explorer is active then). Ctrl+F6 moves on to the text editor, which Ctrl+F4
# closes with no question; Minimize All and Arrange All line the explorer up along the bottom,
# where Cascade leaves it (a minimized window stays so). An editor's menus join the frame's,
# and letters clash there ("&Window" and "&Web", "&Tools" and "&Toolbars"), so the frame's last
# menus are reached from File by Left: Help, Web, Window, Tools.
window_menu() { press alt+f Left Left Left "$1"; sleep 0.5; }
press alt+t t
sleep 1
press alt+f Left Left Left Left Return
sleep 1
press l
window_menu h
window_menu v
press ctrl+F4
shown "Kestrane 3.+ Message"
press Escape
gone "Kestrane 3.+ Message"
press ctrl+F4
shown "Kestrane 3.+ Message"
press n
gone "Kestrane 3.+ Message"
press ctrl+F6
press ctrl+F4
sleep 1
window_menu m
window_menu a
window_menu c
expect_alive
