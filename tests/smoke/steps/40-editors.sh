# The text, view and vocabulary editors open from the Tools menu and close again with Ctrl+F4
# (nothing changed: no question). The menu opens on its first item, "&View Editor" (Return opens
# it); V, shared with "&Vocab Editor", moves on to that one. They are MDI children, not windows
# of their own: the tour cannot wait for their titles, it gives each a moment.
press alt+t t
sleep 1
press ctrl+F4
press alt+t Return
sleep 1
press ctrl+F4
press alt+t v Return
sleep 1
press ctrl+F4
