#pragma once

#include <QPoint>
#include <optional>
#include <string>

#include "app/commands.h"
#include "records/recordings/recording_shelf.h"
#include "records/settings/options_file.h"

class Bindings;
class QWidget;

// What the menu offers, as things stand when it opens.
struct MenuOffer {
    bool gameRuns = false;  // a game is on that can be paused or resumed
    bool paused = false;
    int largestScale = 1;                      // the sizes offered: 1 to this
    PlayerOptions options = {};                // as they are now
    EntryRecordings recordings = {};           // the entries that can be watched
    std::optional<std::string> lastGame = {};  // the newest game kept; none while none is
    bool padLast = false;  // the player used a controller last: its buttons are named
    // While a recording is watched, whether a practice game can start from
    // the moment shown (Play from here); nothing while none is watched.
    std::optional<bool> playFromHere = {};
};

// Shows the game's menu at `at`, in global coordinates, over `owner`, until
// the player chooses an entry or leaves it (nothing then): the entries of
// GameMenu, each with its shortcut beside it (the first of its `bindings`),
// in the language the game speaks. It works with the keyboard: the arrows
// and Enter, Escape to leave, and the letter or digit of each entry, or
// the entry's own key where it has one without Ctrl or Alt (P pauses, M
// switches the sound, F1 the controls).
std::optional<Asked> RunGameMenu(QWidget* owner, QPoint at, const MenuOffer& offer,
                                 const Bindings& bindings);
