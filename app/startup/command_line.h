#pragma once

#include <optional>

// Answers --help and --version and refuses anything else on the command line.
// Gives the exit status when the program is to end here, nothing when the
// game is to start. Runs before any window or sound output exists, so it
// answers on a machine without a display too.
std::optional<int> AnswerCommandLine(int argc, char* argv[]);
