#pragma once

class Game;
class QWidget;

// Ctrl+N and the menu's New game. In the ready state a game starts, as
// Enter starts it; after a game the fresh board comes and the game starts
// on it. During a game, running or paused, it is held while a box over
// `owner` asks, in the language the game speaks, whether to end it; ended,
// it ends as the stack reaching the top ends it (its score may enter the
// table; inside a chain, once the chain has run, a pause let go for it),
// and the game-over table shows. Kept, it goes on as it was.
void NewGameAsked(Game& game, QWidget* owner);

// Asks in a box over `owner`, in the language the game speaks, whether the
// game under way is to end; false when not, or when a quit closed the box.
bool EndAsked(QWidget* owner);
