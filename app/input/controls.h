#pragma once

#include <QtGlobal>

// The game's keys and a game controller's buttons, as --help and the menu's
// list of controls give them.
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
    //: ja: 全画面、モウ一度デ戻ル
    {"F11", QT_TRANSLATE_NOOP("Controls", "fullscreen; again to leave it")},
    {"Menu, Shift+F10", "the menu; a right click opens it too"},
};

inline constexpr ControlHelp PadControls[] = {
    {"Start", "as Enter; during a game, pause and go on"},
    {"D-pad, left stick", "move the pair, held to repeat; down drops"},
    {"D-pad up, A, B, X, Y", "turn the pair clockwise"},
    {"Back", "the menu: A chooses, B leaves"},
    {"In the name dialog:", ""},
    {"  up, down", "choose a character"},
    {"  left, right", "move the cursor"},
    {"  A, B", "confirm, delete the character"},
};
