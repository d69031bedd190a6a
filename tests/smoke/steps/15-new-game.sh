# File > New Game opens its dialog (the template or an empty game, a name and a folder); Escape
# leaves it without making anything.
open_window "New Game" alt+f n
press Escape
gone "New Game"
