#include "records/recordings/recording_check.h"

#include "records/recordings/game_history.h"

bool CheckRecording(std::string_view text, RecordingCheck& check, RecordingRefusal& refusal) {
    Replay replay;
    if (!replay.Load(text, refusal) || !replay.Play(refusal)) return false;
    check = {replay.header(), OutcomeOf(replay, SummaryOf(text))};
    return true;
}
