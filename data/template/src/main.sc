// The game: script 0 holds the game object the interpreter starts (export 0), the globals and
// the procedures every room calls. The interpreter names a game after that object;
// "sci-fanmade" is the name it runs as a game of its own.
(script 0)
(include "sci.sh")
(include "game.sh")
(use "obj")
(use "view")
(use "game")

// gEgo is the ego; gPreviousRoomNumber is the number of the room the ego came from.
(local
  gScore
  gEgo
  gPreviousRoomNumber
)

(instance ego of Ego
  (properties x 160 y 150 view EGO_VIEW)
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
    (= gEgo ego)
    (= user player)
    (player:alterEgo(ego))
    (self:newRoom(room))
    (ego:setBase())
    (send cast:add(ego))
    (statusLine:doit())
  )
  // A room change remembers the number of the room left.
  (method (newRoom nextRoom)
    (if (curRoom) (= gPreviousRoomNumber (send curRoom:number)))
    (super:newRoom(nextRoom))
  )
)

// A room calls this after placing the ego: it stands on its own view, with its feet where it
// stands.
(procedure public (SetUpEgo)
  (send gEgo:view(EGO_VIEW) setBase())
)
