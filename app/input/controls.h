#pragma once

#include <QString>
#include <vector>

#include "app/commands.h"

class Bindings;

// A line of the list of controls as it is shown: its keys (or buttons) and
// what they do, in the player's language.
struct ShownControl {
    QString keys;
    QString does;  // empty for a heading
    bool setIn = false;
};

// Which lines of the list of controls: those of play (the game's keys and
// the window's), those while a recording is watched (the window's and,
// under a heading, the watch room's), or all of them, the watch room's
// last under their heading (--help).
enum class ControlsFor { Play, Watching, All };

// The list of controls, as --help and the F1 box give it: the lines of the
// commands' rows, the keys' first, then a controller's, which but while
// watching end with the name dialog's own buttons. A line names the
// player's own keys where they differ from the row's; where a controller's
// buttons differ, a line gives each command's that the player binds.
std::vector<ShownControl> KeyLines(const Bindings& bindings, ControlsFor which = ControlsFor::All);
std::vector<ShownControl> PadLines(const Bindings& bindings, ControlsFor which = ControlsFor::All);

// The language's own words of a text above.
QString ControlText(const char* text);
