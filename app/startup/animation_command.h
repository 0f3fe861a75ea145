#pragma once

#include <QString>

// How the animation is asked for: as the command line gives it, unchecked.
struct AnimationAsked {
    QString scale;  // "S": 1 to 8; empty for 1
    QString speed;  // "X": 1, 2, 4 or 8; empty for 1
};

// --export-animation: writes the recording's game to `file` as an animated
// GIF, each picture the window's as watching shows it (its mark aside), at
// the game's times. The progress goes to standard error. 0 once written; 2
// when the recording cannot be played, the scale or the speed makes no
// sense, or the file cannot be written, with nothing written.
int ExportAnimation(const QString& which, const QString& file, const AnimationAsked& asked);
