#include "app/kept_games.h"

#include <chrono>
#include <cstdio>
#include <utility>

#include "app/startup/identity.h"
#include "game/game.h"
#include "game/time_of_day.h"

void KeptGames::Started() {
    startedAt_ = game_.PlayTimeOfDayMs();
    inPlay_ = true;
}

void KeptGames::Ending() {
    Ended ended;
    GameSummary& s = ended.summary;
    s.score = game_.Score;
    if (inPlay_) s.playedMs = MsBetween(startedAt_, game_.PlayTimeOfDayMs());
    s.tally = game_.tally;
    s.tablePlace = HighScorePlace(game_.HiScores, game_.Score) + 1;  // where it enters, if it does
    s.practice = game_.Practice;
    inPlay_ = false;
    ended_.push_back(ended);
}

void KeptGames::Entered() {
    if (!ended_.empty()) ended_.back().entered = true;
}

void KeptGames::Finished() {
    if (ended_.empty()) return;
    Keep(ended_.front());
    ended_.pop_front();
}

void KeptGames::KeepAtClose() {
    if (std::exchange(closeHasKept_, true)) return;
    for (const Ended& ended : ended_) Keep(ended);
    ended_.clear();
    if (!inPlay_ || !game_.recorder.HasGame()) return;
    inPlay_ = false;
    Ended closed;
    GameSummary& s = closed.summary;
    s.score = game_.Score;
    s.playedMs = MsBetween(startedAt_, game_.PlayTimeOfDayMs());
    s.tally = game_.tally;
    s.practice = game_.Practice;
    s.closed = true;
    Keep(closed);
}

void KeptGames::Keep(const Ended& ended) {
    if (writeNothing_ || !game_.recorder.HasGame()) return;
    GameSummary summary = ended.summary;
    if (!ended.entered) summary.tablePlace = 0;
    Recording recording = game_.recorder.Current();
    if (summary.closed) {  // no end has given it a name, a score and a time
        recording.name.clear();
        recording.score = summary.score;
        recording.endedUtcMs = std::chrono::duration_cast<std::chrono::milliseconds>(
                                   std::chrono::system_clock::now().time_since_epoch())
                                   .count();
    }
    std::string why;
    if (history_.Keep(recording, summary, ProgramVersion, why)) return;
    for (size_t at; (at = why.find('\n')) != std::string::npos;) why.replace(at, 1, ": ");
    std::fprintf(stderr, "wispet: the game was not kept in the history: %s\n", why.c_str());
}
