#pragma once

#include <QPoint>

#include "records/settings/options_file.h"

class QWidget;

// What the menu offers, as things stand when it opens.
struct MenuOffer {
    bool gameRuns = false;  // a game is on that can be paused or resumed
    bool paused = false;
    int largestScale = 1;   // the sizes offered: 1 to this
    PlayerOptions options;  // as they are now
    bool padLast = false;   // the player last used a controller: its buttons are named, not keys
};

enum class MenuChoice { Nothing, PauseOrResume, Options, Controls, Close };

struct MenuAnswer {
    MenuChoice choice = MenuChoice::Nothing;
    PlayerOptions options;  // the options chosen, for MenuChoice::Options
};

// Shows the game's menu at `at`, in global coordinates, over `owner`, until
// the player chooses an entry or leaves it. It works with the keyboard: the
// arrows and Enter, Escape to leave, and the letter or digit of each entry,
// the game's own key where it has one (P pauses, M switches the sound).
MenuAnswer RunGameMenu(QWidget* owner, QPoint at, const MenuOffer& offer);
