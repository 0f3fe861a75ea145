#include "records/recordings/recording_check.h"

#include "game/scenario_host.h"
#include "records/recordings/game_history.h"

bool CheckRecording(std::string_view text, RecordingCheck& check, std::string& why) {
    ScenarioHost host(nullptr);
    Replay replay(host);
    if (!replay.Load(text, why) || !replay.Play(why)) return false;
    check = {replay.header(), OutcomeOf(replay, SummaryOf(text))};
    return true;
}
