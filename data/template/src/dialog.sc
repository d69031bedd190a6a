// The class system, part four: menus, windows, dialogs and their controls.
(script 996)
(include "sci.sh")
(use "obj")

(class MenuBar of Obj
  (properties state 0)
  (method (draw) DrawMenuBar(1))
)
(class TheMenuBar of MenuBar
  (properties)
)
(class Control of Obj
  (properties type 0 state 0 nsTop 0 nsLeft 0 nsBottom 0 nsRight 0 key 0 said 0 value 0)
  (method (draw) DrawControl(self))
)
(class DText of Control
  (properties text 0 font 0 mode 0)
)
(class DIcon of Control
  (properties view 0 loop 0 cel 0)
)
(class DCIcon of DIcon
  (properties)
)
(class DButton of Control
  (properties text 0 font 0)
)
(class DEdit of Control
  (properties text 0 font 0 max 0 cursor 0)
)
(class DSelector of Control
  (properties font 0 x 20 y 6 text 0 cursor 0 topString 0 mark 0)
)
(class Window of Obj
  (properties top 0 left 0 bottom 0 right 0 color 0 back 15 priority 15 window 0 type 0 title 0)
  (method (open)
    (= window NewWindow(top left bottom right title type priority color back))
  )
  (method (dispose)
    (if (window) DisposeWindow(window))
    (= window 0)
  )
)
(class SysWindow of Window
  (properties)
)
(class Dialog of List
  (properties text 0 window 0 theItem 0 nsTop 0 nsLeft 0 nsBottom 0 nsRight 0 time 0 busy 0 caller 0 seconds 0 lastSeconds 0)
)
(class Controls of List
  (properties)
)
(class SRDialog of Dialog
  (properties)
)
(class Restore of SRDialog
  (properties)
)
(class Save of SRDialog
  (properties)
)
(class Gauge of Dialog
  (properties description 0 higher 0 lower 0 normal 7 minimum 0 maximum 15)
)
