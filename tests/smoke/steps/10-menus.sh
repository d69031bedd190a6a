# Every menu of the main window, opened and closed from the keyboard (the second Escape leaves
# the menu bar). "&Window" and "&Web" share their letter: a second Alt+W reaches the second.
for menu in alt+f alt+r alt+v alt+t alt+w alt+h; do
  press "$menu" Escape Escape
done
press alt+w alt+w Escape Escape
