# The script editor opens from the Tools menu with an empty script, takes some typing and its
# undo, opens the Find dialog through Find Again (no search text yet) and the Properties dialog,
# and closes again with Ctrl+F4 (nothing changed: no question).
press alt+t s
sleep 1
press x y z ctrl+z ctrl+z ctrl+z
press F3
shown "Find"
press Escape
gone "Find"
press ctrl+F4
sleep 1
expect_alive
