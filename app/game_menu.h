#pragma once

#include <QPoint>

class QWidget;

// What the menu offers, as things stand when it opens.
struct MenuOffer {
    bool gameRuns = false;  // a game is on that can be paused or resumed
    bool paused = false;
};

enum class MenuChoice { Nothing, PauseOrResume, Controls, Close };

// Shows the game's menu at `at`, in global coordinates, over `owner`, until
// the player chooses an entry or leaves it. It works with the keyboard: the
// arrows and Enter, Escape to leave, and the letter of each entry, the
// game's own key where it has one (P pauses).
MenuChoice RunGameMenu(QWidget* owner, QPoint at, const MenuOffer& offer);
