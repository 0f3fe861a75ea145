#pragma once

// A control of a game controller in the standard layout. The D-pad and the
// left stick give the four directions; the stick's up is told apart, for in
// play only the D-pad's up turns the pair.
enum class PadButton {
    Left,
    Right,
    Up,
    Down,
    StickUp,
    A,
    B,
    X,
    Y,
    Start,
    Back,
    LeftShoulder,
    RightShoulder
};

struct PadPress {
    PadButton button;
    bool repeat = false;  // a direction held down, repeating as a held key does
};
