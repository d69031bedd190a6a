# The Resource menu's commands, each through its dialog and back out with Escape: Add (file
# chooser), Extract (save dialog), Remove (question), Extract All Script Related Files (folder
# chooser), then a real Rebuild (question, results).
press alt+r Return
shown "Add Resource"; press Escape; gone "Add Resource"
press alt+r Down Return
shown "Extract Resource"; press Escape; gone "Extract Resource"
press alt+r Down Down Return
shown "Message"; press Escape; gone "Message"
press alt+r Down Down Down Return
shown "Extract Resources"; press Escape; gone "Extract Resources"
press alt+r Down Down Down Down Return
shown "Message"; press Return   # "Rebuild the game's resource files now?": Yes
shown "Resource Rebuilder"; sleep 1; press Return; gone "Resource Rebuilder"
