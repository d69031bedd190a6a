# The editors that exist open from the Tools menu (by their letters: the kinds not built yet
# are disabled, so arrow counts would vary) and close again (nothing changed: no question).
press alt+t t
shown "Text Editor"; press ctrl+F4; gone "Text Editor"
press alt+t v
shown "Vocab Editor"; press ctrl+F4; gone "Vocab Editor"
