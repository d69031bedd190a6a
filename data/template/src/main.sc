// The game: script 0 holds the game object the interpreter starts (export 0) and the globals.
// The interpreter names a game after that object; "sci-fanmade" is the name it runs as a game
// of its own.
(script 0)
(include "sci.sh")
(use "obj")
(use "view")
(use "game")

(local
  gScore
)

(instance ego of Ego
  (properties x 160 y 150 view 0)
)

(instance room of Rm
  (properties
    picture 0
    description "An empty room with a window and a door. Walk with the arrow keys; Escape quits."
  )
)

(instance statusLine of SL
  (properties text " Kestrane template game          L: look")
)

(instance player of User)

(instance public {sci-fanmade} of Game
  (method (init)
    (super:init())
    (= user player)
    (player:alterEgo(ego))
    (self:newRoom(room))
    (ego:setBase())
    (send cast:add(ego))
    (statusLine:doit())
  )
)
