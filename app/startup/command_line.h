#pragma once

#include <optional>
#include <string>

// Answers --help and --version and refuses anything else on the command line.
// Gives the exit status when the program is to end here, nothing when the
// game is to start. Runs before any window or sound output exists, so it
// answers on a machine without a display too.
// --check-replay and --export-replay are answered here too; --watch hands
// its recording (N or FILE) to `watch` for the window to show.
std::optional<int> AnswerCommandLine(int argc, char* argv[], std::string* watch = nullptr);
