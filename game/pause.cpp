#include "game/game.h"
#include "game/time_of_day.h"

namespace {

// From one time of day to a later one, across midnight if need be.
uint32_t MsBetween(uint32_t from, uint32_t to) {
    return (to + MsPerDay - from) % MsPerDay;
}

}  // namespace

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
