#pragma once

// The game's keys, as --help and the menu's list of controls give them.
struct ControlHelp {
    const char* keys;
    const char* does;
};

inline constexpr ControlHelp Controls[] = {
    {"Enter", "start a game; after a game, show a fresh board"},
    {"Left, Right", "move the pair one column"},
    {"Up", "turn the pair clockwise"},
    {"Down", "drop the pair"},
    {"P, Pause", "pause the game; again to go on"},
    {"M", "sound off; again to turn it on"},
    {"Ctrl+=, Ctrl++", "the window a size larger"},
    {"Ctrl+-", "the window a size smaller"},
    {"Ctrl+0", "the window at its own size"},
    {"Menu, Shift+F10", "the menu; a right click opens it too"},
};
