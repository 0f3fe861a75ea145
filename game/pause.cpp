/*
 * Keeps a game clock that leaves out pauses, whose total length gathers in pausedFor_ on each
 * resume.
 */
#include "game/game.h"
#include "game/time_of_day.h"

void Game::SetPaused(bool paused) {
    if (paused == paused_) return;
    if (paused && (Idle || Closing)) return;
    paused_ = paused;
    if (paused)
        pausedAt_ = host_.TimeOfDayMs();
    else
        pausedFor_ = (pausedFor_ + MsBetween(pausedAt_, host_.TimeOfDayMs())) % MsPerDay;
    host_.PausedChanged();
}

uint32_t Game::GameTimeOfDayMs() {
    return MsBetween(pausedFor_, host_.TimeOfDayMs());
}

uint32_t Game::PlayTimeOfDayMs() {
    // During a pause pausedAt_ replaces the host's clock, so the result stands still.
    return paused_ ? MsBetween(pausedFor_, pausedAt_) : GameTimeOfDayMs();
}
