#pragma once

#include <string>

#include "records/settings/options_file.h"

// What the player asks of the main window, by a shortcut or an entry of the
// menu.
enum class Command { Nothing, NewGame, PauseOrResume, Watch, Options, Menu, Controls, Quit };

struct Asked {
    Command command = Command::Nothing;
    PlayerOptions options = {};  // the options chosen, for Command::Options
    std::string recording = {};  // the recording to watch, for Command::Watch
};
