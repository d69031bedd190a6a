# The script editor opens from the Tools menu with an empty script, takes some typing and its
# undo, opens the Find dialog through Find Again (no search text yet), lists a compiled script
# through Open Disassembly and closes again with Ctrl+F4 (nothing changed: no question).
press alt+t s
sleep 1
press x y z ctrl+z ctrl+z ctrl+z
press F3
shown "Find"
press Escape
gone "Find"
# Open Disassembly asks for a script number (the game's script 0 is offered) and lists it in a
# new tab; Close File asks about that unsaved tab, and No drops it.
press alt+f d
shown "Open Disassembly"
press Return
gone "Open Disassembly"
sleep 1
press alt+f f
shown "Kestrane 3.+ Message"
press n
gone "Kestrane 3.+ Message"
press ctrl+F4
sleep 1
expect_alive
