#pragma once

#include "app/input/pad_press.h"

class QWidget;
class TNameform;

// A box of the game's that takes a controller's presses as they are, while
// it wants them (the player binding a button), before they are its keys.
class PadTaker {
  public:
    // Whether the box took the press.
    virtual bool TakePadPress(PadPress press) = 0;

  protected:
    ~PadTaker() = default;
};

// Sends a controller's press where a key would go: to the menu or a box of
// the game's while one is open, as the keys that work it (unless the box
// is a PadTaker that takes it); to the name dialog, while it is open, the
// arcade way. False when none of them is open: the press is the main
// window's own.
bool RoutePadPress(PadPress press, QWidget* mainWindow, TNameform* nameDialog);
