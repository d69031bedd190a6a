// The class system, part two: what the screen shows. Animate reads and writes View's
// properties by name, and CanBeHere tests the base rectangle (brTop ... brRight) against the
// picture's control lines whose bits are set in illegalBits.
(script 998)
(include "sci.sh")
(use "obj")

(class Feature of Obj
  (properties y 0 x 0 z 0 heading 0 description 0 lookStr 0)
  (method (doVerb))
)
(class View of Feature
  (properties yStep 2 view 0 loop 0 cel 0 priority 0 underBits 0 signal 0
    nsTop 0 nsLeft 0 nsBottom 0 nsRight 0 lsTop 0 lsLeft 0 lsBottom 0 lsRight 0
    brTop 0 brLeft 0 brBottom 0 brRight 0 illegalBits 0 xStep 3 cycleSpeed 0 moveSpeed 0)
  (method (setLoop newLoop) (= loop newLoop))
  (method (setCel newCel) (= cel newCel))
  // The feet: the bottom two rows of the cel, the part that meets control lines.
  (method (setBase)
    (= brLeft (- x (/ CelWide(view loop cel) 2)))
    (= brRight (+ brLeft CelWide(view loop cel)))
    (= brBottom (+ y 1))
    (= brTop (- brBottom 2))
  )
  (method (posn newX newY)
    (= x newX)
    (= y newY)
    (self:setBase())
  )
)
(class PV of View
  (properties)
)
(class Prop of View
  (properties cycler 0)
  (method (setCycle cycleClass)
    (= cycler (send cycleClass:new()))
    (send cycler:init(self))
  )
  (method (doit)
    (if (cycler) (send cycler:doit()))
  )
)
(class Extra of Prop
  (properties)
)
(class Door of Prop
  (properties doorState 0 locked 0)
)
(class AutoDoor of Door
  (properties)
)
(class Cycle of Obj
  (properties client 0 caller 0 cycleDir 1 cycleCnt 0 completed 0)
  (method (init theClient) (= client theClient))
  (method (nextCel)
    (return (% (+ (send client:cel) cycleDir) NumCels(client)))
  )
  (method (doit) (send client:cel((self:nextCel()))))
)
(class Fwd of Cycle
  (properties)
)
(class Walk of Fwd
  (properties)
)
(class Rev of Cycle
  (properties cycleDir -1)
  (method (nextCel)
    (var c)
    (= c (- (send client:cel) 1))
    (if (< c 0) (= c (- NumCels(client) 1)))
    (return (c))
  )
)
(class CT of Cycle
  (properties endCel 0)
)
(class End of CT
  (properties)
)
(class Beg of CT
  (properties)
)
(class Motion of Obj
  (properties client 0 caller 0 x 0 y 0 dx 0 dy 0 completed 0)
  (method (init theClient) (= client theClient))
)
(class MoveTo of Motion
  (properties)
)
(class Follow of Motion
  (properties who 0 distance 20)
)
(class Wander of Motion
  (properties distance 30)
)
(class Jump of Motion
  (properties gx 0 gy 3 xStep 20 yStep 0)
)
(class JumpTo of Jump
  (properties)
)
(class DPath of Motion
  (properties points 0 value 0)
)
(class Act of Prop
  (properties xLast 0 yLast 0 mover 0 moveX 0 moveY 0 blocks 0 illegalBits $8000)
  (method (setDirection dirX dirY)
    (= moveX dirX)
    (= moveY dirY)
    (if (> dirX 0) (= loop 0))
    (if (< dirX 0) (= loop 1))
    (if (> dirY 0) (= loop 2))
    (if (< dirY 0) (= loop 3))
    (if (>= cel NumCels(self)) (= cel 0))
  )
  // One step in the current direction, taken back when it would cross a control line.
  // CanBeHere also checks the actors on a list; this one keeps an empty list of its own.
  (method (doit)
    (if ((== moveX 0) and (== moveY 0)) (return))
    (if (not blocks) (= blocks NewList()))
    (= xLast x)
    (= yLast y)
    (= x (+ x (* moveX xStep)))
    (= y (+ y (* moveY yStep)))
    (self:setBase())
    (if ((not CanBeHere(self blocks)) or (< brLeft 0) or (> brRight 319) or (< brTop 0) or (> brBottom 189))
      (= x xLast)
      (= y yLast)
      (self:setBase())
      (return)
    )
    (= cel (% (+ cel 1) NumCels(self)))
  )
)
(class Ego of Act
  (properties)
)
