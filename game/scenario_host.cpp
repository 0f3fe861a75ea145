#include "game/scenario_host.h"

void ScenarioHost::ProcessMessages() {
    if (runPendingMessages) runPendingMessages();
}

void ScenarioHost::Pause(int ms) {
    if (out_) *out_ << "pause " << ms << '\n';
}

void ScenarioHost::PlayCue(Cue cue) {
    if (out_) *out_ << "cue " << CueName(cue) << '\n';
}

std::optional<std::string> ScenarioHost::AskName() {
    if (out_) *out_ << "dialog\n";
    // The dialog's own message loop: queued commands run before it closes,
    // and keys meanwhile go to the dialog.
    dialogShown = true;
    if (runPendingMessages) runPendingMessages();
    dialogShown = false;
    return dialogName;
}

void ScenarioHost::EndGameStarted() {
    if (out_) *out_ << "endgame\n";
    if (endGameStarted) endGameStarted();
}

uint32_t ScenarioHost::TimeOfDayMs() {
    if (!reads.empty()) {
        clock = reads.front();
        reads.pop_front();
    }
    return clock;
}
