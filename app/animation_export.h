#pragma once

#include <QString>
#include <functional>
#include <string>

#include "view/looks.h"

class QWidget;

// The window's export of a recording's animated picture (the menu's
// "Export animation…"): where to goes through the desktop's file dialog
// (the portal's, under Flatpak), then the picture is written there as
// --export-animation writes it, at the window's scale and the game's pace, in
// the figures' look. While it writes, a box over the game shows how far it
// is, with a button that stops it; the window goes on being drawn and
// answering meanwhile (the writing lets pending events run every few
// hundredths of a second), though the box holds its input. A recording that
// cannot be read, or a file that cannot be written, is told in a box that
// names it and why; nothing is left of a picture stopped or failed.
struct AnimationExport {
    std::string which;  // the recording: a path or a code, as FindRecording takes it
    int scale = 1;
    Look look = Look::Standard;
    // False stops the writing: the window is closing.
    std::function<bool()> goOn;
};

// True once the picture is written.
bool ExportAnimationFrom(QWidget* window, const AnimationExport& asked);

// The file the dialog suggests for a recording: "Wispet NAME SCORE.gif" in
// the player's pictures folder.
QString SuggestedAnimationFile(const std::string& name, int score);
