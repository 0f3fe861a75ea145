#pragma once

#include <optional>

#include "app/command.h"

class QKeyEvent;

// What a key press asks of the main window as one of its shortcuts, handled
// before any game key, the player's options being `now`:
//   P, Pause          the pause or going on
//   M                 the sound off or on
//   Ctrl+=, Ctrl++    the window a size larger; Ctrl+- smaller; Ctrl+0 its own size
//   F11               fullscreen, or back
//   Menu, Shift+F10   the menu
//   F1                the list of controls
//   Ctrl+N            a new game
//   Ctrl+Q            quitting
// Nothing for any other key; Command::Nothing for a shortcut key held down
// and repeating, which acts once only. The sizes take the main keys or the
// keypad, with Shift or without (Shift is often needed to type + at all),
// never Alt or Meta; Ctrl+N and Ctrl+Q take Ctrl alone; the other shortcuts
// are plain keys, without Ctrl or Alt.
std::optional<Asked> ShortcutOf(const QKeyEvent& event, const PlayerOptions& now);

// The game's virtual-key code of `event`: Enter and the arrows; 0 for any
// other key, and for every key with Ctrl or Alt held, which are the
// desktop's or a shortcut's, never a move.
int GameKeyOf(const QKeyEvent& event);
