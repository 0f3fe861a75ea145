#pragma once

#include <QPoint>

#include "app/command.h"
#include "records/recordings/recording_shelf.h"
#include "records/settings/options_file.h"

class QWidget;

// What the menu offers, as things stand when it opens.
struct MenuOffer {
    bool gameRuns = false;  // a game is on that can be paused or resumed
    bool paused = false;
    int largestScale = 1;        // the sizes offered: 1 to this
    PlayerOptions options;       // as they are now
    EntryRecordings recordings;  // the entries that can be watched
    bool padLast = false;        // the player used a controller last: its buttons are named
};

// Shows the game's menu at `at`, in global coordinates, over `owner`, until
// the player chooses an entry or leaves it: the game (a new one, the pause,
// watching the recording of an entry of the table), the window's size and
// fullscreen, the sound and the language, the controls, and quitting, each
// with its shortcut beside it, in the language the game speaks. It works
// with the keyboard: the arrows and Enter, Escape to leave, and the letter
// or digit of each entry, the game's own key where it has one (P pauses, M
// switches the sound, F1 the controls).
Asked RunGameMenu(QWidget* owner, QPoint at, const MenuOffer& offer);
