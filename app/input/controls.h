#pragma once

#include <QString>
#include <vector>

#include "app/commands.h"

// Which lines of the list of controls: those of play (the game's keys and
// the window's), those while a recording is watched (the window's and,
// under a heading, the watch room's), or all of them, the watch room's
// last under their heading (--help).
enum class ControlsFor { Play, Watching, All };

// The list of controls, as --help and the F1 box give it: the lines of the
// commands' rows, the keys' first, then a controller's, which in play end
// with the name dialog's own buttons. Their texts in the player's language
// through ControlText.
std::vector<ControlLine> KeyLines(ControlsFor which = ControlsFor::All);
std::vector<ControlLine> PadLines(ControlsFor which = ControlsFor::All);

// The language's own words of a text above.
QString ControlText(const char* text);
