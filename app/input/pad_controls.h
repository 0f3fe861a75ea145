#pragma once

#include <optional>

#include "app/input/gamepads.h"
#include "records/name_arcade.h"

// What a game controller's buttons do. In play: the D-pad and the stick move
// left and right, repeating while held; the D-pad's up and A, B, X and Y
// turn; down drops; Start does what Enter does (the window itself pauses
// with it during a game, and opens its menu with Back). The game key a press stands
// for, or 0 for none.
int GameKeyOf(PadPress press);

// In the game's menu and its boxes, the keys the keyboard works them with:
// the D-pad and the stick are the arrows, A and Start are Enter, B and Back
// are Escape. The Qt key a press stands for, or 0 for none.
int MenuKeyOf(PadPress press);

// In the name dialog: up and down, held or not, go through the characters,
// left and right move the cursor, A and Start confirm, B deletes.
std::optional<ArcadeKey> ArcadeKeyOf(PadPress press);
