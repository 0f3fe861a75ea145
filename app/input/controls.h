#pragma once

#include <QString>
#include <vector>

#include "app/commands.h"

// The list of controls, as --help and the F1 box give it: the lines of the
// commands' rows, the keys' first, then a controller's, which end with the
// name dialog's own buttons. Their texts in the player's language through
// ControlText.
std::vector<ControlLine> KeyLines();
std::vector<ControlLine> PadLines();

// The language's own words of a text above.
QString ControlText(const char* text);
