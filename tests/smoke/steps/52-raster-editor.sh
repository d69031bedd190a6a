# The raster editor opens from the Tools menu on a new view, a new font and a new cursor. The
# view gets a loop and a cel by their keys and steps between them, then closes without saving
# (the question is answered No); the font steps through its characters and shows its table
# (Ctrl+T, closed by Escape); the cursor closes as it came. "&View Editor" shares its letter with the vocabulary editor: the first press selects it.
press alt+t v Return
sleep 1
press l c Left Up Down
press ctrl+F4
sleep 1
press n
sleep 1
press alt+t f
sleep 1
press Right Right Left
press ctrl+t
sleep 1
press Escape
sleep 1
press ctrl+F4
sleep 1
press alt+t c
sleep 1
press ctrl+F4
expect_alive
