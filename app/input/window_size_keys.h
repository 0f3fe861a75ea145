#pragma once

#include <optional>

class QKeyEvent;

// The window scale a key asks for, the window being at `scale`: Ctrl+= and
// Ctrl++ one larger, Ctrl+- one smaller, Ctrl+0 the window's own size (1),
// on the main keys or the keypad. Nothing for any other key, nor with Alt
// or Meta held as well.
std::optional<int> ScaleAskedBy(const QKeyEvent& event, int scale);
