#pragma once

#include <optional>
#include <string>

// What the command line asks of the game that starts.
struct StartRequest {
    bool fullscreen = false;  // --fullscreen, for this run
    std::string watch;        // --watch: the recording (N or FILE) the window shows, and then ends
};

// Answers --help and --version, --check-replay and --export-replay,
// --history and --stats, and
// refuses anything else on the command line but what `start` takes. Gives the
// exit status when the program is to end here, nothing when the game is to
// start. Runs before any window or sound output exists, so it answers on a
// machine without a display too.
std::optional<int> AnswerCommandLine(int argc, char* argv[], StartRequest& start);

// The same, for a caller that takes nothing of what the game is asked.
inline std::optional<int> AnswerCommandLine(int argc, char* argv[]) {
    StartRequest ignored;
    return AnswerCommandLine(argc, argv, ignored);
}
