/*
 * Loads a recording's text, steps the replay to its end and fills `check` only then, so a refusal
 * on the way leaves the caller's `check` as it was.
 */
#include "records/recordings/recording_check.h"

#include "records/recordings/game_history.h"

bool CheckRecording(std::string_view text, RecordingCheck& check, RecordingRefusal& refusal) {
    Replay replay;
    if (!replay.Load(text, refusal)) return false;
    std::optional<size_t> astrayAt;
    while (!replay.AtEnd()) {
        if (!replay.Step(refusal)) return false;
        if (!astrayAt && replay.AstrayLine() > 0) astrayAt = replay.Position();
    }
    check = {replay.header(), OutcomeOf(replay, SummaryOf(text)), astrayAt};
    return true;
}
