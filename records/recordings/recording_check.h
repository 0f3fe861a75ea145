#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/replay.h"

// How a recording plays when it is checked, as fast as it goes and without a
// window: what its header says, and whether its game goes as recorded.
struct RecordingCheck {
    RecordingHeader header;
    Replay::Outcome outcome;
    // Of one that goes astray, the moment (Replay::Position) where that is
    // found out: the step after which the check value that differs comes.
    std::optional<size_t> astrayAt;
    bool AsRecorded() const { return outcome.AsRecorded(header.score); }
};

// Plays the recording's text through and checks it (a kept game the window's
// close ended counts as ended there, see OutcomeOf). False, naming the line,
// for a recording that cannot be played at all.
bool CheckRecording(std::string_view text, RecordingCheck& check, RecordingRefusal& refusal);
