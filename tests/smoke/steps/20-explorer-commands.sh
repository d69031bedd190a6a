# The Resource menu's commands, each through its dialog and back out with Escape: Add (file
# chooser), Extract (save dialog), Remove (question), Extract All Script Related Files (folder
# chooser), then a real Rebuild (question, results).
open_window "Add Resource" alt+r Return
press Escape; gone "Add Resource"
open_window "Extract Resource" alt+r Down Return
press Escape; gone "Extract Resource"
open_window "Message" alt+r Down Down Return
press Escape; gone "Message"
open_window "Extract Resources" alt+r Down Down Down Return
press Escape; gone "Extract Resources"
open_window "Message" alt+r Down Down Down Down Return
press Return   # "Rebuild the game's resource files now?": Yes
shown "Resource Rebuilder"; sleep 1; press Return; gone "Resource Rebuilder"
