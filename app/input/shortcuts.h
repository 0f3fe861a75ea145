#pragma once

#include <optional>

class QKeyEvent;

// What a key press means to the main window: one of its shortcuts, handled
// before any game key, or a key of the game.
enum class Shortcut {
    Held,           // a shortcut key held down and repeating: it acts once only
    PauseOrResume,  // P or Pause
    SoundOnOff,     // M
    Menu,           // the Menu key or Shift+F10
    WindowScale,    // Ctrl+= or Ctrl++ a size larger, Ctrl+- smaller, Ctrl+0 the own size
    Controls,       // F1: the list of controls
    NewGame,        // Ctrl+N
    Quit,           // Ctrl+Q
    Fullscreen,     // F11, in and out
};

struct ShortcutPress {
    Shortcut shortcut;
    int scale = 0;  // the window scale asked for, for Shortcut::WindowScale
};

// The shortcut `event` is, the window being at `scale`; nothing for any
// other key. The sizes take the main keys or the keypad, with Shift or
// without (Shift is often needed to type + at all), never Alt or Meta;
// Ctrl+N and Ctrl+Q take Ctrl alone; the other shortcuts are plain keys,
// without Ctrl or Alt.
std::optional<ShortcutPress> ShortcutOf(const QKeyEvent& event, int scale);

// The game's virtual-key code of `event`: Enter and the arrows; 0 for any
// other key, and for every key with Ctrl or Alt held, which are the
// desktop's or a shortcut's, never a move.
int GameKeyOf(const QKeyEvent& event);
