// Names of this game shared by its scripts; every room includes it after sci.sh.

// The ego's view
(define EGO_VIEW 0)
