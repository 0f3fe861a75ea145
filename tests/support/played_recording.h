#pragma once
// A kept recording played without a window, as --check-replay plays it.

#include <QString>
#include <string>

#include "game/replay.h"
#include "records/recordings/game_history.h"
#include "records/recordings/recording_shelf.h"

struct PlayedRecording {
    std::string why;  // empty when it played to its header's score and well, every check passed
    std::string text;
    RecordingHeader header;
};

inline PlayedRecording PlayRecordingFile(const QString& path) {
    PlayedRecording played;
    if (!ReadRecordingFile(path.toStdString(), played.text, played.why)) return played;
    ScenarioHost host(nullptr);
    Replay replay(host);
    if (!replay.Load(played.text, played.why) || !replay.Play(played.why)) return played;
    played.header = replay.header();
    const Replay::Outcome outcome = OutcomeOf(replay, SummaryOf(played.text));
    if (outcome.astrayLine != 0)
        played.why = "goes astray at line " + std::to_string(outcome.astrayLine);
    else if (!outcome.AsRecorded(played.header.score))
        played.why = "the score or the well at the end differs";
    return played;
}
