# A start with the welcome pages on (as on a fresh install) shows them beside the main window;
# the user closes them.
shown "Welcome to Kestrane"
press Escape
gone "Welcome to Kestrane"
