#include "tools/sim/sim_host.h"

#include "game/game.h"

void SimHost::ProcessMessages() {
    if (runPendingMessages) runPendingMessages();
}

void SimHost::Pause(int ms) {
    out_ << "pause " << ms << '\n';
}

void SimHost::PlayCue(Cue cue) {
    out_ << "cue " << CueName(cue) << '\n';
}

std::optional<std::string> SimHost::AskName() {
    out_ << "dialog\n";
    // The dialog's own message loop: queued commands run before it closes,
    // and keys meanwhile go to the dialog.
    dialogShown = true;
    if (runPendingMessages) runPendingMessages();
    dialogShown = false;
    return dialogName;
}

void SimHost::EndGameStarted() {
    out_ << "endgame\n";
}
