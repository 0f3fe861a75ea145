#pragma once

#include <QPoint>

class QWidget;

// What the menu offers, as things stand when it opens.
struct MenuOffer {
    bool gameRuns = false;  // a game is on that can be paused or resumed
    bool paused = false;
    int scale = 1;  // the window's size, one of 1 to largestScale
    int largestScale = 1;
    bool soundOn = true;
};

enum class MenuChoice { Nothing, PauseOrResume, Scale, Sound, Controls, Close };

struct MenuAnswer {
    MenuChoice choice = MenuChoice::Nothing;
    int scale = 0;  // the size chosen, for MenuChoice::Scale
};

// Shows the game's menu at `at`, in global coordinates, over `owner`, its
// words as large as the owner's, until the player chooses an entry or
// leaves it. It works with the keyboard: the arrows and Enter, Escape to
// leave, and the letter or digit of each entry, the game's own key where it
// has one (P pauses, M switches the sound).
MenuAnswer RunGameMenu(QWidget* owner, QPoint at, const MenuOffer& offer);
