#pragma once

#include <QString>
#include <functional>
#include <string>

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

// Writes a recording's text to `file` as that animated GIF, at a whole scale
// and 1, 2, 4 or 8 times the game's pace; `progress` is told how far it is,
// in percent, as it goes. False with `why`, in one line that names the
// recording (as `shownAs`) or the file, with nothing written, when the
// recording cannot be played, a file there is no GIF picture, its folder is
// not there or the file cannot be written. The window's export calls it too.
bool WriteAnimation(const std::string& text, const QString& shownAs, const QString& file, int scale,
                    int speed, QString& why, const std::function<void(int)>& progress = {});
