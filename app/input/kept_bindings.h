#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/input/bindings.h"
#include "records/settings/bindings_file.h"

// The player's own keys and buttons as the settings file keeps them (see
// records/settings/bindings_file.h and key_words.h).

// The bindings in the text of the settings file at `path`: each command's
// line over its defaults. A line that cannot be taken (of no text, of no
// command the player binds, with a word that names no key or button, more
// than two, or a key or button of another command's) leaves its command at
// its defaults, and is told in `faults`, one line each that names the file,
// the line and why; the other lines hold.
Bindings ReadBindings(std::string_view text, const std::string& path,
                      std::vector<std::string>* faults = nullptr);

// The words a save writes: the keys and buttons of each command the player
// binds that differ from its defaults.
BoundWords WordsOf(const Bindings& bindings);
