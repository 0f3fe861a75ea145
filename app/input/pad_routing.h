#pragma once

#include "app/input/pad_press.h"

class QWidget;
class TNameform;

// Sends a controller's press where a key would go: to the menu or a box of
// the game's while one is open, as the keys that work it; to the name
// dialog, while it is open, the arcade way. False when none of them is
// open: the press is the main window's own.
bool RoutePadPress(PadPress press, QWidget* mainWindow, TNameform* nameDialog);
