#pragma once

#include <functional>

#include "app/input/gamepads.h"

class QWidget;
class TNameform;

// What a controller's press does in play, outside any box or dialog.
struct PadPlay {
    std::function<void()> openMenu;       // Back
    std::function<void()> pauseOrResume;  // Start during a game; empty outside one
    std::function<void(int)> gameKey;     // every other press, as the game key it stands for
};

// Sends a controller's press where a key would go: to the menu or a box of
// the game's while one is open, as the keys that work it; to the name
// dialog, while it is open, the arcade way; otherwise to `play`.
void RoutePadPress(PadPress press, QWidget* mainWindow, TNameform* nameDialog, const PadPlay& play);
