// Names shared by the scripts of a game made with Kestrane.
//
// Kernel functions are called by their names in vocab.999 (Animate, CanBeHere, DrawPic, ...);
// selectors are the property and method names of the class system, numbered in vocab.997 as
// the compiler meets them.

// Event types GetEvent reports, and the mask for all of them
(define evNULL 0)
(define evMOUSEBUTTON 1)
(define evMOUSERELEASE 2)
(define evKEYBOARD 4)
(define evJOYSTICK 64)
(define evALL $7FFF)

// Key codes of keyboard events: characters are their ASCII codes, the cursor keys their scan
// codes in the high byte
(define KEY_ESCAPE 27)
(define KEY_RETURN 13)
(define KEY_SPACE 32)
(define KEY_L 76)
(define KEY_l 108)
(define KEY_UP $4800)
(define KEY_DOWN $5000)
(define KEY_LEFT $4B00)
(define KEY_RIGHT $4D00)

// Control colours as the bits of illegalBits
(define cWHITE $8000)

// View signal bits
(define stopUpdOn $0001)
(define startUpdOn $0002)
(define updOn $0004)
(define notUpd $0008)
(define hideActor $0010)
(define fixPriOn $0020)
(define ignrAct $4000)

// Display's commands: each is followed by its values in the call, Display(text dsAT x y ...)
(define dsAT 100)
(define dsWIDTH 106)

(define TRUE 1)
(define FALSE 0)
