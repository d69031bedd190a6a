# The editors that exist open from the Tools menu (by their letters: the kinds not built yet
# are disabled, so arrow counts would vary) and close again with Ctrl+F4 (nothing changed: no
# question). They are MDI children, not windows of their own: the tour cannot wait for their
# titles, it gives each a moment.
press alt+t t
sleep 1
press ctrl+F4
press alt+t v
sleep 1
press ctrl+F4
