#pragma once

#include "view/sprites.h"

// How the figures of the well are drawn: as the game has always drawn them,
// or in colours that stay apart for eyes that tell red from green or blue
// from yellow poorly, or see little colour at all (the same figures, with
// the same outlines, at the same sizes).
enum class Look { Standard, ColourSafe };

// The sprite sheet of a look, prepared for drawing.
SpriteSheet PreparedSheet(Look look);
